// One frame of the game's logic with its whole screen up (the start behind it, the parenting panel open),
// next to a frame of the same engine with nothing in it: the ratio is what the game's own components and
// sequences cost a frame, before any drawing.
//
//   build/bench/bench_play_frame
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "app/SceneState.h"
#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hy-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void BM_FullScreenFrame(benchmark::State& state) {
    Folder folder;
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    engine::Application::SetPersistentDataPath(folder.path());
    content::BuildMainScene();
    // Past the loading screen's longest wait, so what is timed is the play screen's frame.
    for (int i = 0; i < 6 * 60; ++i) engine::Engine::Instance().Tick(kFrame);
    if (app::ReadScene().panels.empty()) state.SkipWithError("no panel opened after the loading screen");
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_FullScreenFrame);

void BM_EmptyFrame(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
