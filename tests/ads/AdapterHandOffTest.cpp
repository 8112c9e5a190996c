/*
 * Drives the AdMob, Audience Network and AppLovin adapters directly, with no manager above them,
 * and checks who is called back, on which thread, in which frame and how often. The parameterised
 * test runs one load, show and close per case and picks the adapter from the case; the plain tests
 * cover replaced loads, initialisation and a show with nothing ready. The callbacks write into
 * locals of the test, and the tests tick the fixture's game loop until a condition holds or a
 * fixed time has gone before they read them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsFixture.h"
#include "ads/AdmobController.h"
#include "ads/ApplovinController.h"
#include "ads/FANController.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Prefs.h"
#include "sdk/AdScreen.h"
#include "sdk/AdMobSdk.h"
#include "sdk/AudienceNetworkSdk.h"

// AdMob and Audience Network report on their SDK's thread; their adapters take each report to the main
// thread and hand a close on one frame after it got there.
namespace {

using namespace ads_test;

constexpr const char* kAdMobUnit = "ca-app-pub-1234567890123456/1234567890";
constexpr const char* kFanPlacement = "123456_789";

// watchToEnd false means the test presses the close button itself. expectReward is compared for
// rewarded adverts only; the interstitial callback carries no result.
struct HandOffCase {
    const char* name;
    bool admob;
    bool rewarded;
    bool watchToEnd;
    bool expectReward;
};

class AdapterHandOffTest : public AdsFixture, public ::testing::WithParamInterface<HandOffCase> {
protected:
    IAds& Adapter() const {
        if (GetParam().admob) return *AdmobController::GetInstance();
        return *FANController::GetInstance();
    }
    // Whether the close report of the shown advert has reached the main thread.
    bool CloseReportArrived() const {
        // AdMob's report is recognised in the captured log by either close handler's name, the
        // other network's by its loaded flag going false. Ask only after a successful load, since
        // a flag that was never set reads as a close.
        if (GetParam().admob) {
            const auto lines = log_.Lines();
            return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.find("HandleRewardedAdClosed") != std::string::npos ||
                       l.find("HandleAdClosed") != std::string::npos;
            });
        }
        FANController& fan = *FANController::GetInstance();
        return GetParam().rewarded ? !fan.isRWAdLoaded : !fan.isINTAdLoaded;
    }
};

TEST_P(AdapterHandOffTest, TheCloseIsHandedOnOneFrameAfterItsReportReachesTheMainThread) {
    const HandOffCase& c = GetParam();
    const std::string unit = c.admob ? kAdMobUnit : kFanPlacement;
    int loads = 0;
    bool loaded = false;
    bool loadOnMain = false;
    auto onLoad = [&](bool ok) {
        ++loads;
        loaded = ok;
        loadOnMain = engine::MainThread::IsMainThread();
    };
    if (c.rewarded) Adapter().LoadRewardedAd(unit, onLoad);
    else Adapter().LoadInterstitialAd(unit, onLoad);
    // No frame has run since the load call, so the answer cannot have reached the main thread yet.
    EXPECT_FALSE(c.rewarded ? Adapter().IsRewardedAdAvailable() : Adapter().IsInterstitialAdAvailable());
    ASSERT_TRUE(TickUntil([&] { return loads > 0; }));
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(loadOnMain);
    ASSERT_TRUE(c.rewarded ? Adapter().IsRewardedAdAvailable() : Adapter().IsInterstitialAdAvailable());

    int closes = 0;
    // Starts as the opposite of what is expected, so a callback that never delivers a value cannot
    // pass: a watched advert starts at false and has to become true.
    bool rewarded = !c.expectReward;
    if (c.rewarded)
        Adapter().ShowRewardedAd([&](bool r) {
            ++closes;
            rewarded = r;
        });
    else
        Adapter().ShowIterstitialAd([&] { ++closes; });
    auto advert = sdk::AdScreen::Current();
    ASSERT_TRUE(advert);
    EXPECT_EQ(advert->network, c.admob ? "AdMob" : "Audience Network");
    // Watched adverts get no press and must end by themselves within the 10 seconds allowed below.
    if (!c.watchToEnd) sdk::AdScreen::PressClose();

    // TickUntil looks at the condition between whole frames, so it stops right after the frame
    // that brought the report. The count must still be 0 there and 1 after exactly one more Tick.
    ASSERT_TRUE(TickUntil([&] { return CloseReportArrived(); }, 10.0));
    EXPECT_EQ(closes, 0) << "not in the frame the report reached the main thread";
    Tick();
    EXPECT_EQ(closes, 1);
    // Five more frames would bring out a second hand-on of the same close.
    Tick(5);
    EXPECT_EQ(closes, 1);
    if (c.rewarded) { EXPECT_EQ(rewarded, c.expectReward); }
    EXPECT_EQ(engine::Prefs::GetInt("AdCounter", 0), 0) << "adapters do not count";
}

// The two interstitial rows differ in watchToEnd, so one is closed by its button and the other
// runs out.
INSTANTIATE_TEST_SUITE_P(Networks, AdapterHandOffTest,
                         ::testing::Values(HandOffCase{"AdMobRewardedWatched", true, true, true, true},
                                           HandOffCase{"AdMobRewardedClosedEarly", true, true, false, false},
                                           HandOffCase{"AdMobInterstitial", true, false, false, false},
                                           HandOffCase{"FanRewardedWatched", false, true, true, true},
                                           HandOffCase{"FanRewardedClosedEarly", false, true, false, false},
                                           HandOffCase{"FanInterstitial", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both loads fall in the same frame, before the first can answer. The vector records who was
// answered and how often, so {1, 2} and {2, 2} would both fail.
TEST_F(AdsFixture, AReplacedAdMobObjectsAnswerIsDroppedSoEachLoadIsAnsweredOnce) {
    AdmobController& admob = *AdmobController::GetInstance();
    std::vector<int> answers;
    admob.LoadRewardedAd(kAdMobUnit, [&](bool) { answers.push_back(1); });
    admob.LoadRewardedAd(kAdMobUnit, [&](bool) { answers.push_back(2); });
    TickSeconds(2.0);
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_TRUE(admob.IsRewardedAdAvailable());
}

TEST_F(AdsFixture, AdMobsStartIsReportedButNotCountedAsAnAdvert) {
    bool initialised = false;
    AdmobController::GetInstance()->Init([&](bool ok) { initialised = ok; });
    ASSERT_TRUE(TickUntil([&] { return initialised; }));
    EXPECT_EQ(engine::Prefs::GetInt("AdCounter", 0), 0);
    // Comparing the whole list also proves that starting up sends one report and no more.
    EXPECT_EQ(AdReports(), std::vector<AdStatus>{RequestSent("init")});
}

}  // namespace

namespace {

using namespace ads_test;

class ApplovinAdapterTest : public AdsFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it configures the ids and builds the ad objects that
        // Init works on. A failed ASSERT here keeps the test body from running.
        AdsFixture::SetUp();
        bool ready = false;
        ApplovinController::GetInstance()->Init([&](bool ok) { ready = ok; });
        ASSERT_TRUE(TickUntil([&] { return ready; }));
    }
    ApplovinController& A() { return *ApplovinController::GetInstance(); }
};

TEST_F(ApplovinAdapterTest, TwoLoadsInARowAnswerOnlyTheSecondCallerAndOnlyOnce) {
    std::vector<int> answers;
    A().LoadInterstitialAd(kInterstitialUnit, [&](bool) { answers.push_back(1); });
    // Five frames, about 83 ms, separate the two requests, unlike the AdMob test above.
    Tick(5);
    A().LoadInterstitialAd(kInterstitialUnit, [&](bool) { answers.push_back(2); });
    TickSeconds(2.0);
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_TRUE(A().IsInterstitialAdAvailable());
}

TEST_F(ApplovinAdapterTest, AShowWithNothingReadyKeepsTheCallbackButNeverCallsIt) {
    int closes = 0;
    A().ShowRewardedAd([&](bool) { ++closes; });
    EXPECT_TRUE(A().onRWCloseCallback);
    EXPECT_FALSE(sdk::AdScreen::Current());
    TickSeconds(7.0);
    EXPECT_EQ(closes, 0);
}

// Code that waits for this callback would wait for ever, so the test ticks a fixed two seconds and
// expects silence.
TEST_F(AdsFixture, AudienceNetworkNeverReportsAnInitialisation) {
    int calls = 0;
    FANController::GetInstance()->Init([&](bool) { ++calls; });
    TickSeconds(2.0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
