#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Narration.h"
#include "engine/ScreenCover.h"
#include "engine/Time.h"
#include "sdk/AdScreen.h"
#include "sdk/AppLovinMax.h"
#include "sdk/StandInWorker.h"
#include "support/TempDataDir.h"

// The AppLovin stand-in as its adapter sees it: answers made on the SDK's thread, reports delivered on the
// main thread, loads that fill at the configured share, and a full-screen card that pauses the game.
namespace {

// At this step 0.5 s is 30 frames and 2 s is 120 frames; the tick counts below are chosen from
// that.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kUnit = "0123456789abcdef";

class AdNetworkStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Game time makes the latencies run out through Tick alone, so the tests need no real
        // waiting and give the same result on a slow machine.
        sdk::StandInWorker::UseClock(sdk::StandInClock::GameTime);
        // The handlers are matched by position. The two in the middle have the same signature, so
        // swapping them would still compile and mislabel the failures.
        sdk::AppLovinMax::SubscribeInterstitialReports({
            [this](const std::string&) { reports.push_back("loaded"); },
            [this](const std::string&, int) { reports.push_back("load failed"); },
            [this](const std::string&, int) { reports.push_back("display failed"); },
            [this](const std::string&) { reports.push_back("hidden"); },
        });
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(kFrame);
    }
    void Configure(double fillRate, double failureRate = 0.0) {
        sdk::AdNetworkBehaviour b;
        b.fillRate = fillRate;
        b.displayFailureRate = failureRate;
        b.loadLatencySeconds = 0.5;
        b.shownSeconds = 2.0;
        sdk::AppLovinMax::Configure(b);
    }
    // Built with the fixture and therefore in place before SetUp touches the SDK.
    testing_support::TempDataDir dir_;
    std::vector<std::string> reports;
};

TEST_F(AdNetworkStandInTest, InitialisationIsMadeOnTheSdkThreadAndReportedOnTheMainThread) {
    std::atomic<bool> onMain{false};
    int reported = 0;
    sdk::AppLovinMax::SubscribeSdkInitialized([&] {
        ++reported;
        onMain = engine::MainThread::IsMainThread();
    });
    sdk::AppLovinMax::SetSdkKey(std::string(86, 'k'));
    sdk::AppLovinMax::InitializeSdk();
    // InitializeSdk only starts the work; the state must not change before the answer has been
    // delivered.
    EXPECT_FALSE(sdk::AppLovinMax::IsInitialized());
    Tick(15);  // 0.25 s: before the 0.3 s latency
    EXPECT_EQ(reported, 0);
    // 25 frames in all, about 0.42 s, which is past the latency.
    Tick(10);
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(sdk::AppLovinMax::IsInitialized());
    EXPECT_NE(sdk::StandInWorker::ThreadId(), std::this_thread::get_id());
}

// The expected lists follow a running total of the rate, with a fill whenever it reaches the next
// whole number. For 0.75 the totals are 0.75, 1.5, 2.25 and 3.0: one failure, then three loads.
struct FillCase {
    double rate;
    std::vector<std::string> expected;
};
class FillRateTest : public AdNetworkStandInTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillRateTest, LoadsFillAtTheConfiguredShareSpreadEvenly) {
    Configure(GetParam().rate);
    for (int i = 0; i < 4; ++i) {
        sdk::AppLovinMax::LoadInterstitial(kUnit);
        // One frame more than the 0.5 s latency needs, so each load is answered before the next
        // one replaces it.
        Tick(31);
    }
    EXPECT_EQ(reports, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FillRateTest,
    ::testing::Values(FillCase{1.0, {"loaded", "loaded", "loaded", "loaded"}},
                      FillCase{0.0, {"load failed", "load failed", "load failed", "load failed"}},
                      FillCase{0.5, {"load failed", "loaded", "load failed", "loaded"}},
                      FillCase{0.75, {"load failed", "loaded", "loaded", "loaded"}}));

TEST_F(AdNetworkStandInTest, ASecondLoadOfTheSameUnitReplacesTheFirstWhoseAnswerIsDropped) {
    Configure(1.0);
    sdk::AppLovinMax::LoadInterstitial(kUnit);
    Tick(10);
    sdk::AppLovinMax::LoadInterstitial(kUnit);
    // One second is enough for both loads to have been answered, so a single report shows that the
    // first answer was dropped and not merely late.
    Tick(60);
    EXPECT_EQ(reports, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(sdk::AppLovinMax::IsInterstitialReady(kUnit));
}

TEST_F(AdNetworkStandInTest, AShownAdvertCoversTheScreenPausesTheGameAndClosesByItselfInUnscaledTime) {
    Configure(1.0);
    auto* button = engine::GameObject::Create("Feed")->AddComponent<engine::Button>();
    sdk::AppLovinMax::LoadInterstitial(kUnit);
    Tick(31);
    ASSERT_TRUE(sdk::AppLovinMax::IsInterstitialReady(kUnit));
    // Empties the narration gathered so far, so the last check sees just the lines of this advert.
    engine::Narration::Take();
    sdk::AppLovinMax::ShowInterstitial(kUnit);
    EXPECT_FALSE(sdk::AppLovinMax::IsInterstitialReady(kUnit)) << "a shown advert is used up";
    EXPECT_TRUE(engine::ScreenCover::IsCovered());
    EXPECT_FALSE(button->Click());
    const double gameTime = engine::Time::time;
    // 119 frames are about 1.98 s, just short of the 2 s the card stays up. Game time must stand
    // still meanwhile, so a card that counted scaled time would never close.
    Tick(119);
    EXPECT_TRUE(sdk::AdScreen::Current());
    EXPECT_EQ(engine::Time::time, gameTime);
    Tick(3);
    EXPECT_FALSE(sdk::AdScreen::Current());
    EXPECT_EQ(engine::Time::timeScale, 1.0);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(reports, (std::vector<std::string>{"loaded", "hidden"}));
    EXPECT_EQ(engine::Narration::Take(),
              (std::vector<std::string>{"Advert: interstitial shown (AppLovin)", "Advert closed."}));
}

TEST_F(AdNetworkStandInTest, AFailureToDisplayPutsNothingOnScreenAndReportsOnce) {
    // Every load fills and every display fails, so the failure can come from the show alone.
    Configure(1.0, 1.0);
    sdk::AppLovinMax::LoadInterstitial(kUnit);
    Tick(31);
    sdk::AppLovinMax::ShowInterstitial(kUnit);
    EXPECT_FALSE(sdk::AdScreen::Current());
    EXPECT_FALSE(engine::ScreenCover::IsCovered());
    Tick(5);
    EXPECT_EQ(reports, (std::vector<std::string>{"loaded", "display failed"}));
}

}  // namespace
