#pragma once
// What the play benchmarks share: a temporary data folder, and the game started as a player starts it, up
// to a hatched main dragon, with its buttons pressed the way text mode presses them.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/AdvertState.h"
#include "app/SceneState.h"
#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "sdk/StandInWorker.h"

namespace bench_game {

constexpr double kFrame = 1.0 / 60;
constexpr std::uint64_t kSeed = 2026;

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
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline bool Press(const app::ButtonView& b) {
    if (!b.id || !b.shown || !b.interactable) return false;
    engine::GameObject* object = engine::Engine::Instance().Find(b.id);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
}

inline int& Frames() {
    static int frames = 0;
    return frames;
}

inline void Tick() {
    engine::Engine::Instance().Tick(kFrame);
    ++Frames();
}

// Ticks until `ready` holds, closing any advert that comes up; false after a minute of game time.
inline bool TickUntil(const std::function<bool(const app::ParentingView&)>& ready, int limit = 60 * 60) {
    for (int i = 0; i < limit; ++i) {
        if (app::ReadAdvert().shown) app::PressAdvertClose();
        if (auto p = app::ReadParenting(); p && ready(*p)) return true;
        Tick();
    }
    return false;
}

inline bool FeedReady(const app::ParentingView& p) { return p.feed.shown && p.feed.interactable; }

// A fresh game on `folder` up to a hatched main dragon: as a player would, the loading screen and the
// greeting first, then a tap every half second. Stand-ins answer in game time, as in a --fast run.
inline void StartAndHatch(const std::string& folder) {
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    engine::Application::SetPersistentDataPath(folder);
    engine::Random::InitState(kSeed);
    sdk::StandInWorker::UseClock(sdk::StandInClock::GameTime);
    content::BuildMainScene();
    for (int i = 0; i < 4 * 60; ++i) Tick();
    for (int tap = 0; tap < 24; ++tap) {
        auto p = app::ReadParenting();
        if (!p) throw std::runtime_error("the parenting screen did not open");
        if (!p->slots.empty() && !p->slots[0].egg) return;
        Press(p->eggTap);
        for (int i = 0; i < 30; ++i) Tick();
    }
    throw std::runtime_error("the egg did not hatch");
}

}  // namespace bench_game
