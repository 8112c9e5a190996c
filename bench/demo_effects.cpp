// One frame of game time in each of the heaviest demo scenes (the engine's work, what the effects cost
// before anything is drawn), next to a frame of an empty scene: the scenes' share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "content/SceneDressing.h"
#include "engine/Engine.h"
#include "engine/ProcessState.h"
#include "engine/SceneManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_DemoSceneFrame(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    content::RegisterDemoScenes();
    engine::SceneManager::LoadScene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) engine::Engine::Instance().Tick(kFrame);  // built, started, running
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    state.SetLabel(engine::SceneManager::activeSceneName());
    engine::ProcessState::ResetAll();
}
// 5 Lightning2, 8 NorthernLights3, 11 Rain3, 13 SandStorm2, 15 SnowStorm, 16 info.
BENCHMARK(BM_DemoSceneFrame)->Arg(5)->Arg(8)->Arg(11)->Arg(13)->Arg(15)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_EmptySceneFrame(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().Tick(kFrame);
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
