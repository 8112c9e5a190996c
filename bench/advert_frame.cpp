// A frame with a full-screen advert and the banner on screen, next to an empty frame: an advert must not
// make the game's frames any heavier than the few objects it adds. Read the ratio in one run.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ProcessState.h"
#include "sdk/AdScreen.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_EmptyFrame(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().Tick(kFrame);
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithAdvertAndBanner(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    sdk::AdScreen::UseCards({{"Every egg hides a different dragon", "Tap, feed and answer."}});
    sdk::AdScreen::SetBanner("AppLovin", "0123456789abcdef", true);
    // Longer than any run of the benchmark, so the advert stays up throughout.
    sdk::AdScreen::ShowFullScreen(sdk::AdFormat::Interstitial, "AppLovin", 1e9, nullptr);
    engine::Engine::Instance().Tick(kFrame);
    for (auto _ : state) {
        engine::Engine::Instance().Tick(kFrame);
        benchmark::DoNotOptimize(sdk::AdScreen::Current());
    }
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_FrameWithAdvertAndBanner);

}  // namespace
