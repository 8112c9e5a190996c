#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/ApplovinController.h"
#include "ads/IrnSrcController.h"
#include "ads/MobileAdsManager.h"
#include "ads/VideoAdsManager.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "sdk/AdScreen.h"
#include "sdk/AppLovinMax.h"
#include "services/Networking.h"

// The mediation's search through the ad search order, its restart, and the rewarded path, against the
// stand-ins in game time.
namespace {

using namespace ads_test;

// Sits outside the fixture because the free function Order has no fixture object to read from.
// SetUp puts it back to {801}, so a list set by one test does not reach the next.
std::vector<int> order;
std::vector<int> Order() { return order; }

class VideoAdsManagerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        order = {801};
        VideoAdsManager::searchOrder = &Order;
    }
    static VideoAdsManager& M() { return *VideoAdsManager::GetInstance(); }
    // AppLovin up, and the interstitial manager's first load answered, so what follows is the mediation's.
    void StartAppLovin() {
        M().Init();
        ASSERT_TRUE(TickUntil([] { return MobileAdsManager::GetInstance().IsInterstitialAdAvialable(); }));
        Tick(2);
        // Reports up to here belong to start-up. Call StartAppLovin before the load under test, or
        // that load's reports fall below the baseline and NewReports leaves them out.
        baseline_ = AdReports().size();
    }
    std::vector<AdStatus> NewReports() {
        auto all = AdReports();
        // The min keeps the start iterator inside the vector: if there are fewer reports than the
        // baseline, the result is empty.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(baseline_, all.size())), all.end()};
    }
    void SetFill(double fillRate) {
        // Configure takes the whole behaviour, so the current one is read first and the other
        // settings survive.
        auto b = sdk::AppLovinMax::Behaviour();
        b.fillRate = fillRate;
        sdk::AppLovinMax::Configure(b);
    }
    void LoadAndAnswer() {
        const auto loads = sdk::AppLovinMax::Loads();
        M().LoadAds();
        // Time passes only if a network was really asked. An entry that fails inside LoadAds
        // leaves the clock where it was.
        if (sdk::AppLovinMax::Loads() > loads) TickSeconds(1.0);
    }
    std::size_t baseline_ = 0;
};

struct KeyCase {
    int key;
    VideoAdsType type;
    bool hasUnitId;
};

class SearchKeyTest : public VideoAdsManagerTest, public ::testing::WithParamInterface<KeyCase> {};

// SetRunningAdType picks the type and unit id without loading anything. Key 150 shows the two
// lookups apart: it gets the Facebook type of its range, yet its unit id is empty.
TEST_P(SearchKeyTest, TheTypeGoesByRangeAndTheUnitIdByExactKey) {
    const KeyCase& c = GetParam();
    ConfigureAds("admob_adunit_id_25 = \"ca-app-pub-1234567890123456/1234567890\"\n"
                 "fb_placement_id_high = \"123_456\"\n");
    order = {c.key};
    M().SetRunningAdType();
    EXPECT_EQ(M().runningAdType, c.type);
    EXPECT_EQ(!M().GetAdsUnitId().empty(), c.hasUnitId);
}

// The keys sit on the range edges: 200 is still Facebook and 201 is already AdMob. Keys such as
// 950, 42, 0 and -3 fall back to AdMob with no unit id. Test names cannot hold a minus sign, so a
// negative key is subtracted from 1000: -3 becomes Key1003.
INSTANTIATE_TEST_SUITE_P(
    Keys, SearchKeyTest,
    ::testing::Values(KeyCase{101, VA_FaceBookAds, true}, KeyCase{150, VA_FaceBookAds, false},
                      KeyCase{200, VA_FaceBookAds, false}, KeyCase{201, VA_AdMob, true}, KeyCase{208, VA_AdMob, false},
                      KeyCase{301, VA_FaceBookAds_Interstitial, false}, KeyCase{401, VA_Admob_Interstitial, false},
                      KeyCase{501, VA_IrnSrc, true}, KeyCase{601, VA_IrnSrc_Interstitial, true},
                      KeyCase{701, VA_Applovin_Rewarded, true}, KeyCase{801, VA_Applovin_Interstitial, true},
                      KeyCase{900, VA_Applovin_Interstitial, false}, KeyCase{950, VA_AdMob, false},
                      KeyCase{42, VA_AdMob, false}, KeyCase{0, VA_AdMob, false}, KeyCase{-3, VA_AdMob, false}),
    [](const auto& info) { return "Key" + std::to_string(info.param.key < 0 ? 1000 - info.param.key : info.param.key); });

// No AdMob id is configured here, so entry 201 moves the index from 0 to 1 within the call and
// reports a failure with no request before it. The second load asks 801, and its success puts the
// index back to 0.
TEST_F(VideoAdsManagerTest, AKeyWithoutUnitIdFailsAtOnceAndTheNextEntryIsAskedAtTheNextLoad) {
    StartAppLovin();
    order = {201, 801};
    M().LoadAds();
    EXPECT_EQ(M().adSearchIndex, 1);
    // Both loads counted here were made during StartAppLovin.
    EXPECT_EQ(sdk::AppLovinMax::Loads(), 2u) << "no network was asked";
    LoadAndAnswer();
    EXPECT_EQ(Networking::getInstance().selectedAd, 801);
    EXPECT_EQ(M().runningAdType, VA_Applovin_Interstitial);
    EXPECT_EQ(ApplovinController::GetInstance()->interstitialAdUnitId, kInterstitialUnit);
    EXPECT_EQ(M().adSearchIndex, 0);
    EXPECT_EQ(NewReports(), (std::vector<AdStatus>{LoadFailed(), RequestSent(), LoadComplete()}));
}

struct MoveCase {
    int from;
    int to;
};
class SuccessMoveTest : public VideoAdsManagerTest, public ::testing::WithParamInterface<MoveCase> {};

// All six entries are the same key, so only the starting index differs between cases. From 5 the
// index goes to 3; from 1 it would go below the front and is held at 0.
TEST_P(SuccessMoveTest, ASuccessStartsTheNextSearchTwoEntriesNearerTheFront) {
    StartAppLovin();
    order = std::vector<int>(6, 801);
    M().adSearchIndex = GetParam().from;
    LoadAndAnswer();
    EXPECT_EQ(M().adSearchIndex, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Moves, SuccessMoveTest,
                         ::testing::Values(MoveCase{5, 3}, MoveCase{2, 0}, MoveCase{1, 0}, MoveCase{0, 0}));

TEST_F(VideoAdsManagerTest, AnExhaustedOrderRestsTenSecondsThenRestartsAtTheSecondToLastEntryReportingOnce) {
    StartAppLovin();
    SetFill(0.0);
    order = {801, 801, 801};
    for (int i = 0; i < 3; ++i) {
        M().LoadAds();
        // Waits for the answer to each load before the next one, as the index moves on only when
        // the failure arrives.
        ASSERT_TRUE(TickUntil([i] { return M().adSearchIndex == i + 1; }));
    }
    const double exhaustedAt = engine::Time::time;
    EXPECT_EQ(M().adSearchIndex, 3);
    EXPECT_EQ(Networking::getInstance().selectedAd, 0);
    // The third failure is missing on purpose: the one that exhausts the order is reported only
    // when the rest ends, as the last check of this test shows.
    EXPECT_EQ(NewReports(), (std::vector<AdStatus>{RequestSent(), LoadFailed(), RequestSent(), LoadFailed(),
                                                   RequestSent()}));
    TickSeconds(2.0);
    M().LoadAds();  // one more rest, nothing asked, nothing reported
    EXPECT_EQ(M().RestartsWaiting(), 2u);
    // Two loads from start-up plus the three failed ones; the call during the rest adds none.
    EXPECT_EQ(sdk::AppLovinMax::Loads(), 5u);

    ASSERT_TRUE(TickUntil([] { return M().adSearchIndex != 3; }));
    // Time advances in whole frames, so the ten seconds are met only to within a frame or two.
    EXPECT_NEAR(engine::Time::time - exhaustedAt, 10.0, 2 * kFrame);
    EXPECT_EQ(M().adSearchIndex, 1);
    // The second rest began two seconds after the first, so it ends about two seconds after the
    // restart, inside these three.
    TickSeconds(3.0);  // the second rest finds the index moved and does nothing
    EXPECT_EQ(M().RestartsWaiting(), 0u);
    EXPECT_EQ(M().adSearchIndex, 1);
    EXPECT_EQ(NewReports(), (std::vector<AdStatus>{RequestSent(), LoadFailed(), RequestSent(), LoadFailed(),
                                                   RequestSent(), LoadFailed()}));
}

// Nothing ticks in this test, so the counts can only be right if each callback runs before its
// call returns.
TEST_F(VideoAdsManagerTest, IronSourceAnswersInsideEveryCall) {
    IrnSrcController& irn = *IrnSrcController::GetInstance();
    int loads = 0, closes = 0;
    bool last = true;
    irn.Init([&](bool ok) { last = ok; });
    EXPECT_TRUE(last);
    irn.LoadRewardedAd("0", [&](bool ok) { ++loads, last = ok; });
    // Keeps an earlier true, so the check below fails if either load reported success.
    irn.LoadInterstitialAd("0", [&](bool ok) { ++loads, last = last || ok; });
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(last);
    EXPECT_FALSE(irn.IsRewardedAdAvailable());
    EXPECT_FALSE(irn.IsInterstitialAdAvailable());
    irn.ShowRewardedAd([&](bool rewarded) { ++closes, last = rewarded; });
    irn.ShowIterstitialAd([&] { ++closes; });
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(last);

    // Through the mediation, an ironSource entry fails within LoadAds.
    order = {501};
    // The order has a single entry, so its failure exhausts the search at once: the index equals
    // the size, one restart waits, and the failure itself is not yet reported.
    M().LoadAds();
    EXPECT_EQ(M().adSearchIndex, 1);
    EXPECT_EQ(M().RestartsWaiting(), 1u);
    EXPECT_EQ(AdReports(), (std::vector<AdStatus>{RequestSent()}));
}

struct RewardCase {
    const char* name;
    bool watchToEnd;
    bool leftoverReward;   // a reward report left over from an earlier advert
    double displayFailureRate;
    bool rewarded;
    // Expected value of both saved counters, videoAdsImpression and AdCounter.
    int counted;
};

class RewardedCloseTest : public VideoAdsManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedCloseTest, TheCallerLearnsWhetherTheAdvertWasWatchedAndOnlyShownAdvertsCount) {
    const RewardCase& c = GetParam();
    StartAppLovin();
    auto b = sdk::AppLovinMax::Behaviour();
    b.displayFailureRate = c.displayFailureRate;
    sdk::AppLovinMax::Configure(b);
    order = {701};
    LoadAndAnswer();
    ASSERT_EQ(M().runningAdType, VA_Applovin_Rewarded);
    ASSERT_TRUE(M().IsVideoAdsAvailable());
    // Set after the load and just before showing, so a stale reward is present when the advert
    // opens. An advert closed early must still answer false.
    ApplovinController::GetInstance()->rewardPending = c.leftoverReward;

    int calls = 0;
    // Starts as the opposite of the expected answer, so the check passes only if the callback has
    // written it.
    bool earned = !c.rewarded;
    M().ShowVideoAds([&](bool e) {
        ++calls;
        earned = e;
    });
    if (!c.watchToEnd) sdk::AdScreen::PressClose();
    ASSERT_TRUE(TickUntil([&] { return calls > 0; }, 10.0));
    // Extra frames give a wrongly repeated callback time to show up in the count.
    Tick(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(earned, c.rewarded);
    EXPECT_EQ(engine::Prefs::GetInt("videoAdsImpression", 0), c.counted);
    EXPECT_EQ(engine::Prefs::GetInt("AdCounter", 0), c.counted);
    const auto events = TracedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "RewardedVideo_Complete"), c.rewarded ? 1 : 0);
    const auto reports = NewReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), Crossed(c.rewarded));
    // Holds for FailsToShow as well, although its counters stay at 0.
    EXPECT_EQ(reports[reports.size() - 2], Shown());
}

INSTANTIATE_TEST_SUITE_P(
    Closes, RewardedCloseTest,
    ::testing::Values(RewardCase{"WatchedToTheEnd", true, false, 0.0, true, 1},
                      RewardCase{"ClosedEarly", false, false, 0.0, false, 1},
                      RewardCase{"ClosedEarlyAfterALeftoverReward", false, true, 0.0, false, 1},
                      RewardCase{"FailsToShow", true, true, 1.0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The type is chosen but nothing is loaded. The callback must be dropped, not stored: it refers to
// a local of this test and could otherwise be run by a later advert.
TEST_F(VideoAdsManagerTest, ShowingWithNothingAvailableKeepsNoCallback) {
    StartAppLovin();
    order = {701};
    M().SetRunningAdType();
    int calls = 0;
    M().ShowVideoAds([&](bool) { ++calls; });
    EXPECT_FALSE(M().rewardCallback);
    EXPECT_FALSE(sdk::AdScreen::Current());
    TickSeconds(1.0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
