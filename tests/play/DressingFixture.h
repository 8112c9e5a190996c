#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/MainScene.h"
#include "content/SceneDressing.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Narration.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"
#include "support/TempDataDir.h"

// The start-up singleton over the packaged files and the authored dressing of the main scene, started by
// one frame: what the parenting screen finds around it.
struct DressingTest : ::testing::Test {
    testing_support::TempDataDir dir;
    content::SceneDressing scene;

    DressingTest() {
        engine::Log::SetStderrEnabled(false);
        content::BuildAppDelegate();
        content::RegisterProductTemplates();
        scene = content::BuildSceneDressing();
        Tick();
        engine::Narration::Take();
    }
    ~DressingTest() override { engine::Log::SetStderrEnabled(true); }

    static void Tick(double dt = 1.0 / 60) { engine::Engine::Instance().Tick(dt); }
    // Whole frames of 1/60 s for `seconds` of game time.
    static void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) Tick();
    }
};
