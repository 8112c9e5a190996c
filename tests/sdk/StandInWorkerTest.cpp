// The stand-ins' clock: in unpaced runs an answer falls due at an instant of unscaled game time and is on
// the main thread in the first frame that reaches it, however fast frames are ticked.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/FatalError.h"
#include "engine/MainThread.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"
#include "sdk/StandInWorker.h"
#include "support/TempDataDir.h"

namespace {

using sdk::StandInClock;
using sdk::StandInWorker;

struct StandInWorkerTest : ::testing::Test {
    testing_support::TempDataDir dir;
    void SetUp() override { StandInWorker::UseClock(StandInClock::GameTime); }
    static void Tick() { engine::Engine::Instance().Tick(1.0 / 60); }
};

// An answer that, like every stand-in's, is produced on the worker and handed over through the queue.
struct Arrival {
    std::int64_t frame = -1;
    std::thread::id producedOn;
};
void Answer(double latency, Arrival& arrival) {
    StandInWorker::Schedule(latency, [&arrival] {
        arrival.producedOn = std::this_thread::get_id();
        StandInWorker::PostToMain([&arrival] { arrival.frame = engine::Time::frameCount; });
    });
}

TEST_F(StandInWorkerTest, AnAnswerArrivesInTheFirstFrameThatReachesItsGameTimeWhateverTheTimeScale) {
    struct Case {
        const char* what;
        double latency;
        double timeScale;
        std::int64_t frame;
    };
    for (const Case& c : {Case{"at once: the next frame", 0.0, 1.0, 1}, Case{"one second", 1.0, 1.0, 60},
                          Case{"between frames", 0.51, 1.0, 31},
                          // The social SDK stops game time while it covers the game; the service goes on.
                          Case{"game time stopped", 1.0, 0.0, 60}}) {
        SCOPED_TRACE(c.what);
        testing_support::TempDataDir fresh;
        StandInWorker::UseClock(StandInClock::GameTime);
        engine::Time::timeScale = c.timeScale;
        Arrival arrival;
        Answer(c.latency, arrival);
        // Ticked as fast as the machine goes: nothing here waits on real time.
        for (int i = 0; i < 90 && arrival.frame < 0; ++i) {
            EXPECT_EQ(engine::MainThread::Pending(), 0u) << "never early, frame " << engine::Time::frameCount;
            Tick();
        }
        EXPECT_EQ(arrival.frame, c.frame);
        EXPECT_NE(arrival.producedOn, std::this_thread::get_id()) << "still produced on the stand-in's thread";
    }
}

TEST_F(StandInWorkerTest, AnswersDueTogetherKeepTheirOrderAndFollowUpsDueThenComeInTheSameFrame) {
    std::vector<std::string> order;
    for (const char* name : {"dependencies", "fetch", "social"})
        StandInWorker::Schedule(0.25, [&order, name] {
            StandInWorker::PostToMain([&order, name] { order.push_back(name); });
        });
    // A job that schedules the next step for the same moment, as a cached fetch answers at once.
    StandInWorker::Schedule(0.25, [&order] {
        StandInWorker::Schedule(0.0, [&order] {
            StandInWorker::PostToMain([&order] { order.push_back("follow-up"); });
        });
    });
    std::int64_t arrivedIn = -1;
    for (int i = 0; i < 30 && order.empty(); ++i) {
        Tick();
        if (!order.empty()) arrivedIn = engine::Time::frameCount;
    }
    EXPECT_EQ(arrivedIn, 15);
    EXPECT_EQ(order, (std::vector<std::string>{"dependencies", "fetch", "social", "follow-up"}));
}

TEST_F(StandInWorkerTest, AFatalErrorFromAnAnswerStopsTheGameLikeOneFromACallback) {
    StandInWorker::Schedule(0.0, [] {
        StandInWorker::PostToMain([] { throw engine::FatalError("prefs.sqlite: disk I/O error"); });
    });
    StandInWorker::Schedule(0.0, [] { StandInWorker::PostToMain([] { throw std::runtime_error("a late banner"); }); });
    Tick();
    ASSERT_TRUE(engine::Engine::Instance().FatalMessage());
    EXPECT_EQ(*engine::Engine::Instance().FatalMessage(), "prefs.sqlite: disk I/O error");
}

TEST_F(StandInWorkerTest, AResetDropsWhatWasOnItsWayAndGoesBackToRealSeconds) {
    Arrival arrival;
    Answer(0.0, arrival);
    engine::ProcessState::ResetAll();
    EXPECT_EQ(StandInWorker::Clock(), StandInClock::WallClock);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(arrival.frame, -1);

    // Real seconds again: an answer a minute away does not come however many frames are ticked at once.
    Arrival slow;
    Answer(60.0, slow);
    for (int i = 0; i < 120; ++i) Tick();
    EXPECT_EQ(slow.frame, -1);
    StandInWorker::Stop();
}

}  // namespace
