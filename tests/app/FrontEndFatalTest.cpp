// A save that fails while the game runs stops text mode at once: no further command runs and the exit code
// says so (the caller tells the player, in one line).
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/CommandInput.h"
#include "app/TextFrontEnd.h"
#include "engine/Engine.h"
#include "engine/FatalError.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

struct FailingSave : engine::Component {
    std::int64_t failAt;
    explicit FailingSave(std::int64_t frame) : failAt(frame) {}
    void Update() override {
        if (engine::Time::frameCount == failAt)
            throw engine::FatalError("scores.sqlite: the game cannot be saved: disk is full");
    }
};

TEST(FrontEndFatalTest, AFailedSaveDuringPlayStopsTextModeWhereverItComesFrom) {
    struct Case {
        const char* what;
        bool fromQueue;  // thrown by work posted to the main thread instead of a component
    };
    for (const Case& c : {Case{"a component's frame", false}, Case{"an answer on the main-thread queue", true}}) {
        SCOPED_TRACE(c.what);
        testing_support::TempDataDir dir;
        testing_support::LogCapture quiet;
        if (c.fromQueue) engine::MainThread::Post([] { throw engine::FatalError("prefs.sqlite: the game cannot be saved"); });
        else engine::GameObject::Create("Saver")->AddComponent<FailingSave>(10);
        auto input = app::CommandInput::FromLines({"wait 1", "state", "wait 1", "quit"});
        std::ostringstream out, err;
        app::TextFrontEnd text(*input, out, err, false);
        EXPECT_EQ(text.Run(), 1);
        EXPECT_EQ(out.str().find("{\"frame\""), std::string::npos) << "no command ran after it: " << out.str();
        EXPECT_LE(engine::Time::frameCount, 10) << "the wait stopped at the failing frame";
        EXPECT_TRUE(engine::Engine::Instance().FatalMessage());
    }
}

}  // namespace
