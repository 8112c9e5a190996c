/*
 * Checks how coroutine sequences are started, resumed, stopped and ended by the engine. A sequence
 * belongs to the component that starts it, runs at once up to its first wait, and is then resumed
 * from within Tick when its wait is over. Host supplies small sequences that record their progress
 * in its log, and the tests tick the engine and compare that log or the engine's count of live
 * sequences. Stopping a sequence, destroying its owner or throwing from it all end it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FatalError.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Sequence;

struct Host : engine::Component {
    std::vector<std::string> log;
    std::vector<double> resumedAt;

    // The mark is taken by value, so it is copied into the coroutine's own frame. A reference
    // would dangle once the caller's temporary string is gone, which happens before the wait is
    // over.
    Sequence WaitThenMark(double seconds, std::string mark) {
        co_await engine::Wait(seconds);
        resumedAt.push_back(engine::Time::time);
        log.push_back(mark);
    }
    // Logs before it waits, so the first entry is made during StartSequence, and one resume after
    // the last entry is needed to leave the loop.
    Sequence FrameByFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            log.push_back("frame" + std::to_string(engine::Time::frameCount));
            co_await engine::NextFrame();
        }
    }
    // A repeating sequence that starts a fresh copy of itself at its end, as the game's eye blink does.
    Sequence Repeat(double period, int* count) {
        co_await engine::Wait(period);
        ++*count;
        // The copy is a new sequence with its own wait, started just before this one ends. The
        // counter is shared by pointer and must outlive them all.
        StartSequence(Repeat(period, count));
    }
    Sequence Outer() {
        log.push_back("outer begins");
        // The inner sequence is already running when the wait begins; the outer one goes on only
        // after the inner has ended.
        co_await engine::WaitFor(StartSequence(WaitThenMark(0.1, "inner done")));
        log.push_back("outer ends");
    }
    Sequence Throws() {
        // Waiting first makes the throw happen inside Tick and not inside the StartSequence call.
        co_await engine::NextFrame();
        throw std::runtime_error("fruit missed");
    }
    Sequence LoadsABrokenCatalogue() {
        co_await engine::NextFrame();
        throw engine::FatalError("scores.sqlite: file is not a database");
    }
};

struct SequenceTest : ::testing::Test {
    testing_support::TempDataDir dir;
    Host* host = nullptr;
    // The zero-length tick starts Host without moving game time, so waits in the tests are not
    // shortened by it.
    void SetUp() override {
        host = GameObject::Create("Host")->AddComponent<Host>();
        Tick(0.0);
    }
    void Tick(double dt = 1.0 / 60) { Engine::Instance().Tick(dt); }
};

TEST_F(SequenceTest, WaitResumesOnTheFirstFrameAtOrAfterItsTime) {
    host->StartSequence(host->WaitThenMark(0.5, "done"));
    double t = 0.0;
    // The limit on t ends the loop if the wait never resumes, and the size check below then fails.
    while (host->log.empty() && t < 2.0) {
        Tick(0.07);
        t += 0.07;
    }
    ASSERT_EQ(host->resumedAt.size(), 1u);
    // Frames fall on multiples of 0.07, so the first one due is 8 * 0.07 = 0.56; the frame before,
    // at 0.49, was too early. The 1e-9 allows for rounding.
    EXPECT_GE(host->resumedAt[0], 0.5 - 1e-9);
    EXPECT_LT(host->resumedAt[0] - 0.07, 0.5) << "it must not have waited a frame too long";

    host->resumedAt.clear();
    host->StartSequence(host->WaitThenMark(0.5, "exact"));
    for (int i = 0; i < 30; ++i) Tick(1.0 / 60);  // 0.5 s as a sum of thirtieths of rounding error
    EXPECT_EQ(host->resumedAt.size(), 1u) << "a wait that falls due exactly must not be missed";
}

TEST_F(SequenceTest, StartedSequenceRunsAtOnceThenOneStepPerFrame) {
    host->StartSequence(host->FrameByFrame(3));
    ASSERT_EQ(host->log.size(), 1u) << "runs up to its first wait when started";
    Tick();
    Tick();
    // The first two ticks add the second and third entries; this one only lets the loop finish,
    // which brings the count to 0.
    Tick();
    EXPECT_EQ(host->log.size(), 3u);
    EXPECT_EQ(Engine::Instance().SequenceCount(), 0u);
}

TEST_F(SequenceTest, TimeScaleZeroFreezesWaits) {
    host->StartSequence(host->WaitThenMark(0.1, "done"));
    engine::Time::timeScale = 0.0;
    // 600 frames are 10 s of real time, a hundred times the wait, and none of it counts.
    for (int i = 0; i < 600; ++i) Tick();
    EXPECT_TRUE(host->log.empty());
    engine::Time::timeScale = 1.0;
    // 0.1 s needs six frames of 1/60 s; the seventh leaves room for rounding.
    for (int i = 0; i < 7; ++i) Tick();
    EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(SequenceTest, StoppedSequencesNeverRunAgain) {
    auto one = host->StartSequence(host->WaitThenMark(0.1, "stopped one"));
    host->StartSequence(host->WaitThenMark(0.1, "kept"));
    host->StopSequence(one);
    EXPECT_FALSE(host->IsRunning(one));
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(host->log, std::vector<std::string>{"kept"});

    host->log.clear();
    host->StartSequence(host->WaitThenMark(0.1, "a"));
    host->StartSequence(host->WaitThenMark(0.2, "b"));
    host->StopAllSequences();
    // 30 frames make 0.5 s, past both the 0.1 s and the 0.2 s wait.
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_TRUE(host->log.empty());
    host->StopSequence(one);  // stopping an ended sequence is harmless
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequences) {
    int count = 0;
    host->StartSequence(host->Repeat(0.05, &count));
    host->StartSequence(host->WaitThenMark(0.3, "never"));
    // Each tick is one full period. A copy started during a tick waits for the next one, so 12
    // ticks give 12 counts.
    for (int i = 0; i < 12; ++i) Tick(0.05);
    EXPECT_EQ(count, 12) << "the repeating sequence renews itself";
    engine::Destroy(&host->gameObject());
    // The destruction is carried out within this tick. From here host points at a freed component,
    // so only the engine and the local counter are read.
    Tick(0.05);
    EXPECT_EQ(Engine::Instance().SequenceCount(), 0u);
    for (int i = 0; i < 20; ++i) Tick(0.05);
    EXPECT_EQ(count, 12);
}

TEST_F(SequenceTest, ASequenceCanWaitForAnotherItStarted) {
    host->StartSequence(host->Outer());
    EXPECT_EQ(host->log, std::vector<std::string>{"outer begins"});
    // Ten frames are about 0.17 s, enough for the inner 0.1 s wait and the outer sequence's
    // resumption.
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer begins", "inner done", "outer ends"}));
}

TEST_F(SequenceTest, ExceptionInASequenceIsLoggedAndEndsOnlyThatSequence) {
    testing_support::LogCapture captured;
    host->StartSequence(host->Throws());
    // Started after the throwing sequence and due later, so it finishes only if the exception did
    // not disturb the others.
    host->StartSequence(host->WaitThenMark(0.1, "still runs"));
    for (int i = 0; i < 10; ++i) Tick();
    const std::vector<std::string> errors = captured.Lines(engine::LogLevel::Error);
    // The line read below must exist; it names the owning object as well as the exception's text.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Host"), std::string::npos);
    EXPECT_NE(errors[0].find("fruit missed"), std::string::npos);
    EXPECT_EQ(host->log, std::vector<std::string>{"still runs"});
}

TEST_F(SequenceTest, AFatalErrorInASequenceIsKeptForTheFrontEnd) {
    host->StartSequence(host->LoadsABrokenCatalogue());
    // The sequence has only reached its first wait, so nothing has been thrown yet.
    EXPECT_FALSE(Engine::Instance().FatalMessage());
    Tick();
    ASSERT_TRUE(Engine::Instance().FatalMessage());
    EXPECT_EQ(*Engine::Instance().FatalMessage(), "scores.sqlite: file is not a database");
    EXPECT_EQ(Engine::Instance().SequenceCount(), 0u);
}

TEST_F(SequenceTest, ASequenceStartedWhileItsObjectIsBeingDestroyedEndsWithIt) {
    // A farewell that is still waiting when its object goes must never resume on the freed component.
    struct Farewell : engine::Component {
        int* waved;
        explicit Farewell(int* w) : waved(w) {}
        Sequence Wave() {
            co_await engine::NextFrame();
            ++*waved;
        }
        // Runs while the owner is being taken down, so the new sequence is added after destruction
        // has begun and must still be removed with it.
        void OnDestroy() override { StartSequence(Wave()); }
    };
    // Lives in the test and not in the component, so it can still be read after the object is
    // gone.
    int waved = 0;
    GameObject* leaving = GameObject::Create("Leaving");
    leaving->AddComponent<Farewell>(&waved);
    Tick();
    engine::Destroy(leaving);
    Tick();
    EXPECT_EQ(Engine::Instance().SequenceCount(), 0u);
    // Further frames would resume Wave if it had been left behind, and the counter would then be
    // 1.
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(waved, 0);
}

}  // namespace
