#include <gtest/gtest.h>

#include <algorithm>

#include "AdsFixture.h"
#include "ads/ApplovinController.h"
#include "ads/MobileAdsManager.h"
#include "ads/VideoAdsManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Narration.h"
#include "engine/Prefs.h"
#include "engine/ScreenCover.h"
#include "engine/Time.h"
#include "sdk/AdScreen.h"
#include "sdk/AppLovinMax.h"

// The interstitial between months and the banner, from the mediation's start to the next load after a close,
// against the AppLovin stand-in answering on its own thread in game time.
namespace {

using namespace ads_test;

// rfind with position 0 is a starts-with test. Interstitial_Shown lacks the common prefix and is
// let through by name; other events are dropped, so the order of the interstitial's own events can
// be compared exactly.
std::vector<std::string> InterstitialEvents(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [](const std::string& e) {
        return e.rfind("gaeinterstial_", 0) == 0 || e == "Interstitial_Shown";
    });
    return out;
}

class MobileAdsManagerTest : public AdsFixture {
protected:
    static MobileAdsManager& Ads() { return MobileAdsManager::GetInstance(); }
    // Starts the mediation as the loading screen does and waits for the first interstitial.
    void StartAndLoad() {
        VideoAdsManager::GetInstance()->Init();
        ASSERT_TRUE(TickUntil([] { return Ads().IsInterstitialAdAvialable(); }));
    }
};

// pressClose is read only when the advert shows. shows also decides whether the close is counted
// and reported as complete.
struct CloseCase {
    const char* name;
    bool pressClose;
    double displayFailureRate;
    bool shows;
};

class InterstitialCloseTest : public MobileAdsManagerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(InterstitialCloseTest, ShowPausesTheGameAndTheCloseIsToldOnceCountedAndFollowedByTheNextLoad) {
    const CloseCase& c = GetParam();
    // Takes the current behaviour, changes one field and sets it before Init, so latencies and
    // fill rate stay as they were.
    auto behaviour = sdk::AppLovinMax::Behaviour();
    behaviour.displayFailureRate = c.displayFailureRate;
    sdk::AppLovinMax::Configure(behaviour);
    // Discards what was narrated during set-up, so the list taken at the end holds only this
    // test's lines.
    engine::Narration::Take();

    VideoAdsManager::GetInstance()->Init();
    EXPECT_EQ(sdk::AppLovinMax::Loads(), 0u) << "nothing is loaded before AppLovin reports ready";
    ASSERT_TRUE(TickUntil([] { return Ads().IsInterstitialAdAvialable(); }));
    EXPECT_TRUE(VideoAdsManager::GetInstance()->applovinInitFlag);
    // Banner() is empty until a banner exists, so it is tested before its field is read. Waiting
    // here also puts the banner's line ahead of the advert's in the narration.
    ASSERT_TRUE(TickUntil([] { return sdk::AdScreen::Banner() && sdk::AdScreen::Banner()->shown; }));

    // A button of the test's own serves as a probe for whether the advert blocks input to the
    // game.
    auto* feed = engine::GameObject::Create("FeedButton")->AddComponent<engine::Button>();
    int feedPresses = 0;
    feed->AddListener([&] { ++feedPresses; });
    Tick();

    int closed = 0;
    Ads().ShowInterstitial([&] { ++closed; });
    const double gameTimeAtShow = engine::Time::time;
    if (c.shows) {
        auto advert = sdk::AdScreen::Current();
        ASSERT_TRUE(advert);
        EXPECT_EQ(advert->network, "AppLovin");
        EXPECT_EQ(advert->format, sdk::AdFormat::Interstitial);
        EXPECT_EQ(engine::Time::timeScale, 0.0);
        EXPECT_FALSE(feed->Click()) << "the advert covers the screen";
        // TickSeconds counts unscaled time, so a full second of frames passes while game time
        // stands still. The advert's own countdown must go on and lose that second, give or take
        // two frames.
        TickSeconds(1.0);
        EXPECT_EQ(engine::Time::time, gameTimeAtShow) << "game time stands still under the advert";
        EXPECT_NEAR(sdk::AdScreen::Current()->secondsLeft, advert->seconds - 1.0, 2 * kFrame);
        if (c.pressClose) { EXPECT_TRUE(sdk::AdScreen::PressClose()); }
    } else {
        // When the display fails, no advert appears, yet the caller must still get its close
        // callback below, or a game waiting for it would never go on.
        EXPECT_FALSE(sdk::AdScreen::Current());
    }
    // Ten seconds leave room for the advert that is left to close by itself.
    ASSERT_TRUE(TickUntil([&] { return closed > 0; }, 10.0));
    Tick(5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Time::timeScale, 1.0);
    EXPECT_TRUE(feed->Click());
    // One press in all: the click made under the advert did not reach the listener.
    EXPECT_EQ(feedPresses, 1);
    EXPECT_EQ(engine::Prefs::GetInt("AdCounter", 0), c.shows ? 1 : 0);
    // The stored callback is emptied once told, so a later close cannot reach this caller again.
    EXPECT_FALSE(Ads().onInterstitialAdClosed);

    // The next interstitial is asked for at once.
    ASSERT_TRUE(TickUntil([] { return Ads().IsInterstitialAdAvialable(); }));
    // The same five events are expected when the display fails. Only the adshow_complete flag in
    // the reports below, the count and the narration tell the two outcomes apart.
    EXPECT_EQ(InterstitialEvents(TracedEvents()),
              (std::vector<std::string>{"gaeinterstial_load", "Interstitial_Shown", "gaeinterstial_show",
                                        "gaeinterstial_complete", "gaeinterstial_load"}));
    const auto reports = AdReports();
    // An exact order can be demanded because the fixture lets the client send one request at a
    // time.
    ASSERT_EQ(reports, (std::vector<AdStatus>{RequestSent(), LoadComplete(), Shown(), Crossed(c.shows), RequestSent(),
                                              LoadComplete()}));
    EXPECT_EQ(reports[0].selectedAd, 801);
    // The close is reported, then counted, so the count shows from the next report on.
    EXPECT_EQ(reports[3].total_ad_show, 0);
    EXPECT_EQ(reports[4].total_ad_show, c.shows ? 1 : 0);
    EXPECT_EQ(reports[4].adid, c.shows ? 1 : 0);

    std::vector<std::string> expected{"Banner shown."};
    if (c.shows) expected.insert(expected.end(), {"Advert: interstitial shown (AppLovin)", "Advert closed."});
    EXPECT_EQ(engine::Narration::Take(), expected);
}

INSTANTIATE_TEST_SUITE_P(Closes, InterstitialCloseTest,
                         ::testing::Values(CloseCase{"LeftToCloseByItself", false, 0.0, true},
                                           CloseCase{"ClosedByItsButton", true, 0.0, true},
                                           CloseCase{"FailsToDisplay", false, 1.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobileAdsManagerTest, OnlyTheLatestCallerIsToldAndAFailedLoadIsLoggedButNotRetried) {
    auto behaviour = sdk::AppLovinMax::Behaviour();
    behaviour.fillRate = 0.0;
    sdk::AppLovinMax::Configure(behaviour);
    VideoAdsManager::GetInstance()->Init();
    ASSERT_TRUE(TickUntil([] { return sdk::AppLovinMax::Loads() == 2u; }));  // the interstitial and the banner
    // Three seconds leave time for a retry, which would raise the load count and add another load
    // event.
    TickSeconds(3.0);
    EXPECT_EQ(InterstitialEvents(TracedEvents()), std::vector<std::string>{"gaeinterstial_load"});
    EXPECT_EQ(sdk::AppLovinMax::Loads(), 2u) << "a failed load is not retried";
    // Two loads were made but only the interstitial's is reported; the banner's failure adds
    // nothing.
    EXPECT_EQ(AdReports(), (std::vector<AdStatus>{RequestSent(), LoadFailed()}));
    EXPECT_FALSE(sdk::AdScreen::Banner() && sdk::AdScreen::Banner()->shown) << "an empty banner stays out of sight";

    int a = 0, b = 0;
    Ads().ShowInterstitial([&] { ++a; });  // nothing ready: kept, not called
    EXPECT_FALSE(sdk::AdScreen::Current());
    // Filling again is not enough: since nothing retries by itself, the test has to ask for the
    // next load. The second show then replaces the callback kept from the first, so a stays 0.
    behaviour.fillRate = 1.0;
    sdk::AppLovinMax::Configure(behaviour);
    Ads().LoadInterstitialAd();
    ASSERT_TRUE(TickUntil([] { return Ads().IsInterstitialAdAvialable(); }));
    Ads().ShowInterstitial([&] { ++b; });
    ASSERT_TRUE(sdk::AdScreen::PressClose());
    ASSERT_TRUE(TickUntil([&] { return b > 0; }));
    Tick(3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(MobileAdsManagerTest, TheMediationsInterstitialReplacesTheManagersCallbacksInTheSharedAdapter) {
    StartAndLoad();
    int managerClosed = 0;
    bool mediationResult = false;
    int mediationCalls = 0;
    Ads().ShowInterstitial([&] { ++managerClosed; });
    ASSERT_TRUE(sdk::AdScreen::PressClose());
    ASSERT_TRUE(TickUntil([&] { return managerClosed == 1; }));
    // The load that follows the close must finish before the mediation has an interstitial to
    // show.
    ASSERT_TRUE(TickUntil([] { return Ads().IsInterstitialAdAvialable(); }));

    // The mediation shows the same AppLovin interstitial: its close callback is the adapter's now.
    VideoAdsManager& mediation = *VideoAdsManager::GetInstance();
    // The choice has to fall on the AppLovin interstitial, or the rest would not exercise the
    // shared adapter; hence the ASSERT.
    mediation.SetRunningAdType();
    ASSERT_EQ(mediation.runningAdType, VA_Applovin_Interstitial);
    ASSERT_TRUE(mediation.IsVideoAdsAvailable());
    mediation.ShowVideoAds([&](bool earned) {
        ++mediationCalls;
        mediationResult = earned;
    });
    ASSERT_TRUE(sdk::AdScreen::PressClose());
    ASSERT_TRUE(TickUntil([&] { return mediationCalls > 0; }));
    Tick(3);
    EXPECT_EQ(mediationCalls, 1);
    // The close button is pressed straight after the show, and the result is still true.
    EXPECT_TRUE(mediationResult) << "a watched interstitial counts as earned";
    EXPECT_EQ(managerClosed, 1) << "the manager's callback is no longer the adapter's";
    // One for the manager's show and one for the mediation's: both paths count a close.
    EXPECT_EQ(engine::Prefs::GetInt("AdCounter", 0), 2);
}

// setting is what the remote switch returns, and created is the number of banners expected for it.
// Any value but 0 turns the banner on, which the row with 3 checks.
struct BannerCase {
    const char* name;
    int setting;
    std::size_t created;
};

class BannerTest : public MobileAdsManagerTest, public ::testing::WithParamInterface<BannerCase> {};

// Lives at namespace scope because the hook that reads it is a static member and stays set after
// the test body has returned, when a local would be gone.
int bannerSetting = 1;

TEST_P(BannerTest, TheRemoteSwitchGatesTheBannerWhichIsCreatedOnce) {
    const BannerCase& c = GetParam();
    bannerSetting = c.setting;
    MobileAdsManager::isBannerActivated = [] { return bannerSetting; };
    Ads().ShowBanner();  // before any banner: nothing
    EXPECT_EQ(sdk::AppLovinMax::BannersCreated(), 0u);
    StartAndLoad();
    // A later report of any network repeats the first loads; the banner stays the one there is.
    VideoAdsManager::GetInstance()->AdProviderInitialized(VideoAdsManager::IrnSrc);
    TickSeconds(1.0);
    EXPECT_EQ(sdk::AppLovinMax::BannersCreated(), c.created);
    EXPECT_EQ(sdk::AdScreen::Banner().has_value() && sdk::AdScreen::Banner()->shown, c.created > 0);
    // Hiding and showing again must bring the banner back when the switch is on, and must leave it
    // out of sight when the switch is off.
    Ads().HideBanner();
    Ads().ShowBanner();
    EXPECT_EQ(sdk::AdScreen::Banner().has_value() && sdk::AdScreen::Banner()->shown, c.created > 0);
    Ads().HideBanner();
    EXPECT_FALSE(sdk::AdScreen::Banner().has_value() && sdk::AdScreen::Banner()->shown);
    // Stays true after the hide: the flag tells that a banner was created, not that it is visible.
    EXPECT_EQ(ApplovinController::GetInstance()->isBannerInitialised, c.created > 0);
}

INSTANTIATE_TEST_SUITE_P(Switch, BannerTest,
                         ::testing::Values(BannerCase{"On", 1, 1}, BannerCase{"AnyNonZeroIsOn", 3, 1},
                                           BannerCase{"Off", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobileAdsManagerTest, WithAdvertsSwitchedOffTheMediationNeverStartsAndTheOfferFindsNone) {
    // Replaces the fixture's settings before Init, since the switch has to be off by the time the
    // mediation is asked to start.
    ConfigureAds("enabled = false\n");
    VideoAdsManager::GetInstance()->Init();
    // There is no event to wait for, so a fixed three seconds stand in, long enough for the first
    // load in the other tests.
    TickSeconds(3.0);
    EXPECT_FALSE(sdk::AppLovinMax::IsInitialized());
    EXPECT_EQ(sdk::AppLovinMax::Loads(), 0u);
    EXPECT_FALSE(Ads().IsInterstitialAdAvialable());
    int closed = 0;
    Ads().ShowInterstitial([&] { ++closed; });
    EXPECT_FALSE(sdk::AdScreen::Current());
    EXPECT_TRUE(AdReports().empty());
    EXPECT_TRUE(InterstitialEvents(TracedEvents()).empty());
}

}  // namespace
