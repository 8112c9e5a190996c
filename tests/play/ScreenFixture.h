#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/MainScene.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Narration.h"
#include "engine/Time.h"
#include "play/GameUIManager.h"
#include "play/ParentingChoice.h"
#include "support/TempDataDir.h"

// The whole main scene on a fresh install, run until the parenting screen has started: what a player sees
// three and a half seconds after the first start.
struct ScreenTest : ::testing::Test {
    testing_support::TempDataDir dir;

    ScreenTest() {
        engine::Log::SetStderrEnabled(false);
        content::BuildMainScene();
        Run(3.5);
        engine::Narration::Take();
    }
    ~ScreenTest() override { engine::Log::SetStderrEnabled(true); }

    static void Tick(double dt = 1.0 / 60) { engine::Engine::Instance().Tick(dt); }
    static void Run(double seconds, double dt = 1.0 / 60) {
        const double until = engine::Time::time + seconds - 1e-9;
        while (engine::Time::time < until) Tick(dt);
    }
    static ParentingChoice* Screen() { return ParentingChoice::SharedManager(); }
    static GameUIManager* Hud() { return Screen() ? Screen()->myGameUIManager.get() : nullptr; }
    static std::vector<std::string> Said() { return engine::Narration::Take(); }

    static bool Tap() { return Hud()->btnEggClick->Click(); }
    static void Hatch() {
        for (int i = 0; i < 6; ++i) Tap();
    }
    // Feeds and runs frames until the question is up; false when it never comes within five seconds.
    static bool FeedUntilQuestion() {
        if (!Hud()->btnFruitPlusButton->Click()) return false;
        for (int i = 0; i < 300; ++i) {
            Tick();
            if (Hud()->answerPanel->activeInHierarchy()) return true;
        }
        return false;
    }
    // Answers with button `button` and lets the bars finish.
    static void Answer(int button) {
        Hud()->btnAnswers[static_cast<std::size_t>(button)]->Click();
        Run(1.5);
    }
};
