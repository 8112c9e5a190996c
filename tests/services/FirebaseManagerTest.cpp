#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "sdk/AnalyticsService.h"
#include "sdk/EventTrace.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/StandInWorker.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/TagManager.h"
#include "support/LogCapture.h"
#include "support/StandInAnswers.h"
#include "support/TempDataDir.h"

namespace {

using namespace std::chrono_literals;
using sdk::AnalyticsService;
using sdk::RemoteConfigService;
using testing_support::WaitForAnswers;

void Tick(double dt = 0.02) { engine::Engine::Instance().Tick(dt); }

std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsService::Logged()) names.push_back(e.name);
    return names;
}

class FirebaseManagerTest : public ::testing::Test {
protected:
    // Behaviour with answers that arrive as soon as the worker runs them.
    static sdk::RemoteConfigBehaviour Quick(sdk::FetchOutcome outcome) {
        sdk::RemoteConfigBehaviour b;
        b.fetchLatencySeconds = 0.0;
        b.fetchOutcome = outcome;
        b.serverValues = {{"EggTotalLevel", std::int64_t{9}}, {"adSearchOrder2", std::string("2,801")},
                          {"EnableTenjin", std::int64_t{1}}, {"IntAdInterval", std::int64_t{1}}};
        return b;
    }

    // The loading screen's part of the start: Init, then the callback counted.
    void Start() {
        FirebaseManager::GetInstance().Init();
        FirebaseManager::GetInstance().FetchCompleteCallback = [this] {
            ++callbacks_;
            callbackThreads_.push_back(std::this_thread::get_id());
        };
    }

    // Dependency check answered, then the fetch answered.
    void RunStartToTheEnd() {
        ASSERT_TRUE(WaitForAnswers());
        Tick();
        if (!FirebaseManager::GetInstance().firebaseInitialized) return;
        ASSERT_TRUE(WaitForAnswers());
        Tick();
    }

    std::vector<std::string> Errors() const { return log_.Lines(engine::LogLevel::Error); }

    testing_support::TempDataDir dir_;
    testing_support::LogCapture log_;
    int callbacks_ = 0;
    std::vector<std::thread::id> callbackThreads_;
};

TEST_F(FirebaseManagerTest, CompletedFetchIsActivatedInTheServiceButNeverChangesAGetter) {
    RemoteConfigService::Configure(Quick(sdk::FetchOutcome::Completed));
    Start();
    auto& firebase = FirebaseManager::GetInstance();
    EXPECT_FALSE(firebase.firebaseInitialized);
    EXPECT_EQ(firebase.dependencyStatus, sdk::DependencyStatus::UnavailableOther);

    ASSERT_TRUE(WaitForAnswers());
    Tick();
    EXPECT_TRUE(firebase.firebaseInitialized);
    EXPECT_EQ(firebase.dependencyStatus, sdk::DependencyStatus::Available);
    EXPECT_TRUE(AnalyticsService::AnalyticsCollectionEnabled());
    EXPECT_EQ(AnalyticsService::SessionTimeoutDuration(), std::chrono::minutes(30));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"app_open"});
    EXPECT_EQ(RemoteConfigService::ServerRequests(), 1u);
    EXPECT_EQ(RemoteConfigService::Defaults().size(), 21u);
    EXPECT_EQ(RemoteConfigService::GetValue("adSearchOrder2"), sdk::ConfigValue(std::string("801")));
    EXPECT_EQ(RemoteConfigService::GetValue("GamePlayTime"), sdk::ConfigValue(std::int64_t{30}));
    EXPECT_EQ(callbacks_, 0);

    ASSERT_TRUE(WaitForAnswers());
    Tick();
    EXPECT_EQ(callbacks_, 1);
    // The server's values are active inside the service...
    EXPECT_EQ(RemoteConfigService::GetValue("EggTotalLevel"), sdk::ConfigValue(std::int64_t{9}));
    EXPECT_EQ(RemoteConfigService::GetValue("adSearchOrder2"), sdk::ConfigValue(std::string("2,801")));
    // ...and the game keeps playing by its built-in values.
    EXPECT_EQ(TagManager::GetEggTotalLevel(), 6);
    EXPECT_EQ(TagManager::GetAdSequence(), std::vector<int>{801});
    EXPECT_TRUE(TagManager::IsTenjinEnabled());
    EXPECT_EQ(TagManager::GetInterstitialAdIntervalInMonth(), 5);

    for (int i = 0; i < 50; ++i) Tick();
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"app_open"});
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FirebaseManagerTest, FetchThatDoesNotCompleteActivatesNothingAndCallsBackOnce) {
    for (auto outcome : {sdk::FetchOutcome::Faulted, sdk::FetchOutcome::Cancelled}) {
        SCOPED_TRACE(std::string(sdk::FetchOutcomeName(outcome)));
        testing_support::TempDataDir fresh;
        callbacks_ = 0;
        RemoteConfigService::Configure(Quick(outcome));
        Start();
        RunStartToTheEnd();
        for (int i = 0; i < 50; ++i) Tick();
        EXPECT_EQ(callbacks_, 1);
        EXPECT_EQ(RemoteConfigService::ServerRequests(), 1u);
        EXPECT_EQ(RemoteConfigService::GetValue("EggTotalLevel"), sdk::ConfigValue(std::int64_t{6}));
        // Nothing was left waiting for a later activation either.
        EXPECT_FALSE(RemoteConfigService::ActivateFetched());
    }
}

TEST_F(FirebaseManagerTest, UnavailableDependenciesStopTheStartWithOneErrorLine) {
    for (auto status : {sdk::DependencyStatus::UnavailableMissing, sdk::DependencyStatus::UnavailableUpdateRequired,
                        sdk::DependencyStatus::UnavailableOther}) {
        const std::string name(sdk::DependencyStatusName(status));
        SCOPED_TRACE(name);
        testing_support::TempDataDir fresh;
        callbacks_ = 0;
        auto behaviour = Quick(sdk::FetchOutcome::Completed);
        behaviour.dependencyStatus = status;
        RemoteConfigService::Configure(behaviour);
        const auto errorsBefore = Errors().size();
        Start();
        RunStartToTheEnd();
        for (int i = 0; i < 50; ++i) Tick();

        auto& firebase = FirebaseManager::GetInstance();
        EXPECT_EQ(firebase.dependencyStatus, status);
        EXPECT_FALSE(firebase.firebaseInitialized);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), errorsBefore + 1);
        EXPECT_EQ(errors.back(), "FirebaseManager -> Could not resolve all Firebase dependencies: " + name);
        EXPECT_EQ(callbacks_, 0);
        EXPECT_EQ(RemoteConfigService::ServerRequests(), 0u);
        EXPECT_TRUE(RemoteConfigService::Defaults().empty());

        firebase.LogAnalyticsEvent("gaeinterstial_show");
        firebase.LogAnalyticsEvent("a.b", "c", "d");
        EXPECT_TRUE(AnalyticsService::Logged().empty());
    }
}

TEST_F(FirebaseManagerTest, AnswersReachTheGameOnTheMainThreadOnly) {
    RemoteConfigService::Configure(Quick(sdk::FetchOutcome::Completed));
    Start();
    RunStartToTheEnd();
    ASSERT_EQ(callbackThreads_.size(), 1u);
    const auto worker = sdk::StandInWorker::ThreadId();
    EXPECT_NE(worker, std::thread::id());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(callbackThreads_[0], std::this_thread::get_id());
    EXPECT_TRUE(engine::MainThread::IsMainThread());
}

TEST_F(FirebaseManagerTest, CallbackComesInTheFrameAfterTheAnswerWhateverTheGameTime) {
    auto behaviour = Quick(sdk::FetchOutcome::Faulted);
    behaviour.holdAnswers = true;
    RemoteConfigService::Configure(behaviour);
    double calledAt = -1.0;
    FirebaseManager::GetInstance().Init();
    FirebaseManager::GetInstance().FetchCompleteCallback = [&] { calledAt = engine::Time::time; };

    ASSERT_EQ(RemoteConfigService::ReleaseHeldAnswers(), 1u);  // the dependency check
    ASSERT_TRUE(WaitForAnswers());
    Tick();
    while (engine::Time::time < 1.0 - 1e-9) Tick();
    EXPECT_LT(calledAt, 0.0);
    ASSERT_EQ(RemoteConfigService::ReleaseHeldAnswers(), 1u);  // the fetch, one second into the game
    ASSERT_TRUE(WaitForAnswers());
    Tick();
    EXPECT_NEAR(calledAt, 1.02, 1e-6);
}

TEST_F(FirebaseManagerTest, EventsLoggedBeforeTheDependencyCheckAnswersAreDropped) {
    RemoteConfigService::Configure(Quick(sdk::FetchOutcome::Faulted));
    Start();
    auto& firebase = FirebaseManager::GetInstance();
    firebase.LogAnalyticsEvent("gaeinterstial_load");
    firebase.LogAnalyticsEvent("gaeinterstial_show", "unit", "a");
    RunStartToTheEnd();
    firebase.LogAnalyticsEvent("gaeinterstial_complete");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_open", "gaeinterstial_complete"}));
}

TEST_F(FirebaseManagerTest, DotsInEventAndParameterTextsBecomeUnderscores) {
    RemoteConfigService::Configure(Quick(sdk::FetchOutcome::Faulted));
    Start();
    RunStartToTheEnd();
    auto& firebase = FirebaseManager::GetInstance();
    firebase.LogAnalyticsEvent("ads.interstitial.shown");
    firebase.LogAnalyticsEvent("level.end", "mode.name", "v1.2.3");

    const auto logged = AnalyticsService::Logged();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[1].name, "ads_interstitial_shown");
    EXPECT_TRUE(logged[1].parameters.empty());
    EXPECT_EQ(logged[2].name, "level_end");
    EXPECT_EQ(logged[2].parameters,
              (std::vector<sdk::EventParameter>{{"mode_name", std::string("v1_2_3")}}));
}

TEST_F(FirebaseManagerTest, LevelLoginAndPurchaseEventsAreLoggedAsGivenEvenBeforeTheStart) {
    using P = std::vector<sdk::EventParameter>;
    struct Case {
        const char* what;
        std::function<void(FirebaseManager&)> call;
        std::vector<std::pair<std::string, P>> expected;
    };
    const std::vector<Case> cases{
        {"finished", [](FirebaseManager& f) { f.Analytics_LevelFinished(7); },
         {{"level_end", P{{"level_name", std::string("7")}, {"success", std::string("Success")}}},
          {"level_finished_7", P{}}}},
        {"failed", [](FirebaseManager& f) { f.Analytics_LevelFailed(12); },
         {{"level_end", P{{"level_name", std::string("12")}, {"success", std::string("Fail")}}},
          {"level_failed_12", P{}}}},
        {"login", [](FirebaseManager& f) { f.Analytics_Login(); }, {{"login", P{}}}},
        // Dots stay: only LogAnalyticsEvent rewrites them.
        {"purchase", [](FirebaseManager& f) { f.Analytics_PurchaseEvent("com.yard.gems"); },
         {{"purchase", P{{"item_id", std::string("com.yard.gems")}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDataDir fresh;
        c.call(FirebaseManager::GetInstance());
        std::vector<std::pair<std::string, P>> logged;
        for (const auto& e : AnalyticsService::Logged()) logged.emplace_back(e.name, e.parameters);
        EXPECT_EQ(logged, c.expected);
        EXPECT_FALSE(FirebaseManager::GetInstance().firebaseInitialized);
    }
}

TEST_F(FirebaseManagerTest, TraceFileKeepsTheOrderInWhichBothServicesWereGivenEvents) {
    RemoteConfigService::Configure(Quick(sdk::FetchOutcome::Faulted));
    Start();
    RunStartToTheEnd();
    auto& firebase = FirebaseManager::GetInstance();
    auto& facebook = FacebookManager::GetInstance();
    firebase.LogAnalyticsEvent("gaeinterstial_show");
    facebook.InterstitialAdShownEvent();
    Tick(0.5);
    facebook.LogQuestionStartEvent(4);
    firebase.Analytics_LevelFinished(7);

    std::ifstream in(dir_.path() + "/analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"service":"analytics","event":"app_open","parameters":{},"time":0.02})",
                         R"({"service":"analytics","event":"gaeinterstial_show","parameters":{},"time":0.04})",
                         R"({"service":"social","event":"Interstitial_Shown","parameters":{},"time":0.04})",
                         R"({"service":"social","event":"Question_Start","parameters":{"Level":4},"time":0.54})",
                         R"({"service":"analytics","event":"level_end","parameters":{"level_name":"7","success":"Success"},"time":0.54})",
                         R"({"service":"analytics","event":"level_finished_7","parameters":{},"time":0.54})",
                     }));
}

}  // namespace
