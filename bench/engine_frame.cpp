// One frame of the engine loop with a thousand live objects, and with a thousand running sequences, each
// next to the most direct loop doing the same count of calls. Read the ratio of the frame's time to its
// baseline's in one run.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ProcessState.h"

namespace {

constexpr int kCount = 1000;
constexpr double kFrame = 1.0 / 60;

struct Ticker : engine::Component {
    long ticks = 0;
    void Update() override { ++ticks; }
};

struct Host : engine::Component {
    long resumes = 0;
    engine::Sequence Forever() {
        for (;;) {
            ++resumes;
            co_await engine::NextFrame();
        }
    }
};

// Called through a pointer the optimiser cannot see through, as a component's Update is called virtually.
long counter = 0;
void Touch() { ++counter; }
void (*volatile touch)() = &Touch;

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    for (int i = 0; i < kCount; ++i) engine::GameObject::Create("Dragon")->AddComponent<Ticker>();
    engine::Engine::Instance().Tick(kFrame);  // every object joins and starts
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_FrameWith1000UpdatingObjects);

void BM_FrameWith1000RunningSequences(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    auto* host = engine::GameObject::Create("ParentingChoice")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i) host->StartSequence(host->Forever());
    engine::Engine::Instance().Tick(kFrame);
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    benchmark::DoNotOptimize(host->resumes);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_FrameWith1000RunningSequences);

void BM_Baseline1000IndirectCalls(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) touch();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Baseline1000IndirectCalls);

}  // namespace
