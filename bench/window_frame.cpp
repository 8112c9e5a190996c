// What the window costs the processor each frame on the full parenting screen (four places, a hatched
// dragon, the bars, the question and its answers up), without the GL driver: reading the scene into a draw
// list with each model's pose, reading the screen's description and laying out the HUD with its texts
// measured. Next to it, the engine's own frame logic on the same screen, so the two read as a ratio.
//
//   build/bench/bench_window_frame
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "app/SceneState.h"
#include "app/render/SceneWalk.h"
#include "app/ui/HudLayout.h"
#include "app/ui/HudReader.h"
#include "app/ui/TextFont.h"
#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Button.h"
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

void Ticks(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::Engine::Instance().Tick(kFrame);
}

void Press(engine::ObjectId id) {
    if (auto* object = engine::Engine::Instance().Find(id))
        if (auto* button = object->GetComponent<engine::Button>()) button->Click();
}

// The game played to a hatched dragon whose question is up, as a player would reach it.
bool FullScreen(const Folder& folder) {
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    engine::Application::SetPersistentDataPath(folder.path());
    content::BuildMainScene();
    Ticks(6);
    for (int tap = 0; tap < 12; ++tap) {
        app::SceneView view = app::ReadScene();
        if (view.speaker) Press(view.speaker->background.id);
        Ticks(0.2);
        view = app::ReadScene();
        if (!view.parenting || view.parenting->slots.empty() || !view.parenting->slots[0].egg) break;
        Press(view.parenting->eggTap.id);
        Ticks(1.2);
    }
    app::SceneView view = app::ReadScene();
    if (view.speaker) Press(view.speaker->background.id);
    Ticks(2);
    view = app::ReadScene();
    if (!view.parenting) return false;
    Press(view.parenting->feed.id);
    Ticks(5);
    view = app::ReadScene();
    return view.parenting && view.parenting->questionShown;
}

struct Window {
    Folder folder;
    bool ready = false;
    app::render::SceneWalk walk;
    app::render::SceneFrame frame;
    std::unique_ptr<app::ui::TextFont> font;
    Window() {
        ready = FullScreen(folder) && TTF_Init() == 0;
        if (ready) font = std::make_unique<app::ui::TextFont>(app::ui::TextFont::DefaultPaths());
    }
    ~Window() {
        font.reset();
        if (TTF_WasInit()) TTF_Quit();
        engine::ProcessState::ResetAll();
    }
    std::vector<app::ui::HudBox> Layout() {
        const app::ui::HudModel hud = app::ui::HudReader::Read(app::ReadScene());
        return app::ui::HudLayout::Compute(hud, 540, 960, [this](const std::string& t, float px, float w) { return font->Measure(t, px, w); });
    }
};

void BM_EngineFrameOfTheFullScreen(benchmark::State& state) {
    Window w;
    if (!w.ready) return state.SkipWithError("the question never came up");
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
}
BENCHMARK(BM_EngineFrameOfTheFullScreen);

void BM_WindowSceneWalk(benchmark::State& state) {
    Window w;
    if (!w.ready) return state.SkipWithError("the question never came up");
    double t = 0;
    for (auto _ : state) {
        w.walk.Read(w.frame, 540.0f / 960.0f, t += kFrame);
        benchmark::DoNotOptimize(w.frame.meshes.data());
    }
    state.counters["models"] = static_cast<double>(w.frame.meshes.size());
}
BENCHMARK(BM_WindowSceneWalk);

void BM_WindowHudLayout(benchmark::State& state) {
    Window w;
    if (!w.ready) return state.SkipWithError("the question never came up");
    std::size_t boxes = 0;
    for (auto _ : state) boxes = w.Layout().size();
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["question"] = app::ReadScene().parenting->questionShown ? 1 : 0;
}
BENCHMARK(BM_WindowHudLayout);

// Everything the window does on the processor in one frame of the full screen, beside the engine's frame.
void BM_WindowFrameCpu(benchmark::State& state) {
    Window w;
    if (!w.ready) return state.SkipWithError("the question never came up");
    double t = 0;
    for (auto _ : state) {
        engine::Engine::Instance().Tick(kFrame);
        w.walk.Read(w.frame, 540.0f / 960.0f, t += kFrame);
        benchmark::DoNotOptimize(w.Layout().size());
    }
}
BENCHMARK(BM_WindowFrameCpu);

}  // namespace
