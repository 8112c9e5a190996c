#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/StandInWorker.h"
#include "support/StandInAnswers.h"
#include "support/TempDataDir.h"

namespace {

using namespace std::chrono_literals;
using sdk::RemoteConfigService;
using testing_support::WaitForAnswers;

void Tick() { engine::Engine::Instance().Tick(0.02); }

// The plain case: an immediate, successful answer. Tests that need a failure, a delay or held
// answers change the returned copy before passing it to Configure.
sdk::RemoteConfigBehaviour Serving(sdk::ConfigValues values) {
    sdk::RemoteConfigBehaviour b;
    b.fetchLatencySeconds = 0.0;
    b.fetchOutcome = sdk::FetchOutcome::Completed;
    b.serverValues = std::move(values);
    return b;
}

// Fetches and waits until the answer has run on the main thread.
sdk::FetchTask FetchNow(std::chrono::seconds expiry) {
    auto task = RemoteConfigService::FetchAsync(expiry);
    bool continued = false;
    task.ContinueWithOnMainThread([&](const sdk::FetchTask&) { continued = true; });
    // The order matters: the worker must have ended the task before the frame runs, or the
    // continuation would not be due in that Tick.
    EXPECT_TRUE(WaitForAnswers());
    Tick();
    EXPECT_TRUE(continued);
    return task;
}

TEST(RemoteConfigService, TaskEndsOnTheWorkerAndContinuesOnTheMainThreadInTheNextFrame) {
    testing_support::TempDataDir dir;
    RemoteConfigService::Configure(Serving({}));
    auto task = RemoteConfigService::FetchAsync(0s);
    std::vector<std::thread::id> ranOn;
    task.ContinueWithOnMainThread([&](const sdk::FetchTask& t) {
        EXPECT_EQ(t.Status(), sdk::TaskStatus::Completed);
        ranOn.push_back(std::this_thread::get_id());
    });
    ASSERT_TRUE(WaitForAnswers());
    EXPECT_TRUE(task.IsCompleted());
    // The task has ended, yet its continuation has not run, because no frame has passed since.
    EXPECT_TRUE(ranOn.empty());
    Tick();
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    EXPECT_NE(sdk::StandInWorker::ThreadId(), std::this_thread::get_id());

    // A continuation added to an ended task still waits for the main thread's next frame.
    task.ContinueWithOnMainThread([&](const sdk::FetchTask&) { ranOn.push_back(std::this_thread::get_id()); });
    // Still one: even on an ended task, adding a continuation must not call it on the spot.
    EXPECT_EQ(ranOn.size(), 1u);
    Tick();
    EXPECT_EQ(ranOn.size(), 2u);
}

TEST(RemoteConfigService, OutcomesAsConfigured) {
    struct Case {
        sdk::FetchOutcome outcome;
        bool faulted, cancelled, activates;
    };
    // Just a completed fetch has something to activate. After a faulted or cancelled one
    // ActivateFetched returns false and the default stays visible. Both of those still count as
    // completed tasks, so IsCompleted alone does not mean success.
    for (const Case& c : {Case{sdk::FetchOutcome::Completed, false, false, true},
                          Case{sdk::FetchOutcome::Faulted, true, false, false},
                          Case{sdk::FetchOutcome::Cancelled, false, true, false}}) {
        SCOPED_TRACE(std::string(sdk::FetchOutcomeName(c.outcome)));
        testing_support::TempDataDir dir;
        auto behaviour = Serving({{"k", std::string("server")}});
        behaviour.fetchOutcome = c.outcome;
        RemoteConfigService::Configure(behaviour);
        RemoteConfigService::SetDefaults({{"k", std::string("default")}});
        auto task = FetchNow(0s);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.IsFaulted(), c.faulted);
        EXPECT_EQ(task.IsCanceled(), c.cancelled);
        EXPECT_EQ(RemoteConfigService::ActivateFetched(), c.activates);
        EXPECT_EQ(RemoteConfigService::GetValue("k"), sdk::ConfigValue(std::string(c.activates ? "server" : "default")));
    }
}

TEST(RemoteConfigService, FetchedValuesWaitForActivationAndActivateOnce) {
    testing_support::TempDataDir dir;
    RemoteConfigService::Configure(Serving({{"a", std::int64_t{2}}}));
    RemoteConfigService::SetDefaults({{"a", std::int64_t{1}}, {"b", true}});
    FetchNow(0s);
    // The server's 2 has arrived but is not active, so the default 1 still shows.
    EXPECT_EQ(RemoteConfigService::GetValue("a"), sdk::ConfigValue(std::int64_t{1}));
    EXPECT_TRUE(RemoteConfigService::ActivateFetched());
    // The first call used up the fetched values, so there is nothing left to activate.
    EXPECT_FALSE(RemoteConfigService::ActivateFetched());
    EXPECT_EQ(RemoteConfigService::GetValue("a"), sdk::ConfigValue(std::int64_t{2}));
    // The server sent no b, so activation leaves the default for that key in place.
    EXPECT_EQ(RemoteConfigService::GetValue("b"), sdk::ConfigValue(true));
    EXPECT_EQ(RemoteConfigService::GetValue("missing"), std::nullopt);
}

TEST(RemoteConfigService, CacheExpiryDecidesWhetherTheServerIsAsked) {
    testing_support::TempDataDir dir;
    RemoteConfigService::Configure(Serving({{"a", std::int64_t{2}}}));
    FetchNow(0s);
    EXPECT_EQ(RemoteConfigService::ServerRequests(), 1u);
    // The values are younger than an hour, so the task completes from the cache and the request
    // count stays at 1. An expiry of zero, as below, asks the server even right after a fetch.
    EXPECT_TRUE(FetchNow(1h).IsCompleted());
    EXPECT_EQ(RemoteConfigService::ServerRequests(), 1u);
    FetchNow(0s);
    EXPECT_EQ(RemoteConfigService::ServerRequests(), 2u);

    // A failed fetch leaves nothing in the cache.
    testing_support::TempDataDir fresh;
    auto faulty = Serving({});
    faulty.fetchOutcome = sdk::FetchOutcome::Faulted;
    RemoteConfigService::Configure(faulty);
    FetchNow(1h);
    FetchNow(1h);
    // The 2 counts just the two faulted fetches: the second asked again although its expiry was an
    // hour.
    EXPECT_EQ(RemoteConfigService::ServerRequests(), 2u);
}

TEST(RemoteConfigService, InAnUnpacedRunTheCacheAgesInGameTimeLikeTheLatencies) {
    testing_support::TempDataDir dir;
    sdk::StandInWorker::UseClock(sdk::StandInClock::GameTime);
    auto behaviour = Serving({});
    behaviour.fetchLatencySeconds = 0.5;
    RemoteConfigService::Configure(behaviour);
    auto fetchAndTick = [](std::chrono::seconds expiry) {
        auto task = RemoteConfigService::FetchAsync(expiry);
        // The limit of 100 frames, 10 s of game time, is far above the 0.5 s latency and keeps a
        // fetch that never ends from hanging the test.
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) engine::Engine::Instance().Tick(0.1);
        return task.IsCompleted();
    };
    ASSERT_TRUE(fetchAndTick(0s));  // the server's answer at 0.5 s of game time
    EXPECT_TRUE(fetchAndTick(60s));
    EXPECT_EQ(RemoteConfigService::ServerRequests(), 1u) << "a minute has not passed in the game";
    for (int i = 0; i < 600; ++i) engine::Engine::Instance().Tick(0.1);  // one game minute, in no real time
    // The 600 frames of 0.1 s have brought the cached answer to the age of 60 s, so the same
    // expiry that was served from the cache before now leads to a second request.
    EXPECT_TRUE(fetchAndTick(60s));
    EXPECT_EQ(RemoteConfigService::ServerRequests(), 2u);
}

TEST(RemoteConfigService, HeldAnswersComeWhenReleasedAndLatencyIsRealTime) {
    testing_support::TempDataDir dir;
    auto behaviour = Serving({});
    behaviour.holdAnswers = true;
    RemoteConfigService::Configure(behaviour);
    auto check = RemoteConfigService::CheckAndFixDependenciesAsync();
    auto fetch = RemoteConfigService::FetchAsync(0s);
    // Frames alone must not bring a held answer, however many pass.
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_FALSE(fetch.IsCompleted());
    // Both the dependency check and the fetch were held, hence 2.
    EXPECT_EQ(RemoteConfigService::ReleaseHeldAnswers(), 2u);
    // One deadline serves both waiting loops; it only stops the test from hanging and is no part
    // of what is measured.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!fetch.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(check.Result(), sdk::DependencyStatus::Available);
    EXPECT_TRUE(fetch.IsCompleted());

    // With a latency, an answer is not there before that much real time has passed.
    behaviour.holdAnswers = false;
    behaviour.fetchLatencySeconds = 0.3;
    RemoteConfigService::Configure(behaviour);
    // Taken before the request is made, so the measured span can only be longer than the latency,
    // not shorter. Just the lower limit is checked, as a busy machine may add any delay.
    const auto asked = std::chrono::steady_clock::now();
    auto slow = RemoteConfigService::FetchAsync(0s);
    while (!slow.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(slow.IsCompleted());
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 300ms);
}

TEST(RemoteConfigService, StatusAndOutcomeNamesReadBack) {
    for (auto s : {sdk::DependencyStatus::Available, sdk::DependencyStatus::UnavailableDisabled,
                   sdk::DependencyStatus::UnavailableInvalid, sdk::DependencyStatus::UnavailableMissing,
                   sdk::DependencyStatus::UnavailablePermission, sdk::DependencyStatus::UnavailableUpdateRequired,
                   sdk::DependencyStatus::UnavailableUpdating, sdk::DependencyStatus::UnavailableOther})
        EXPECT_EQ(sdk::DependencyStatusFromName(sdk::DependencyStatusName(s)), s);
    for (auto o : {sdk::FetchOutcome::Completed, sdk::FetchOutcome::Faulted, sdk::FetchOutcome::Cancelled})
        EXPECT_EQ(sdk::FetchOutcomeFromName(sdk::FetchOutcomeName(o)), o);
    // The enumerator's own spelling is not its text name, and an unknown name gives no value
    // instead of some default status.
    EXPECT_EQ(sdk::DependencyStatusFromName("Available"), std::nullopt);
    EXPECT_EQ(sdk::FetchOutcomeFromName("timeout"), std::nullopt);
}

}  // namespace
