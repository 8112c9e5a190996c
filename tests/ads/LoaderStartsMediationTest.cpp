#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"
#include "ads/MobileAdsManager.h"
#include "content/MainScene.h"
#include "engine/Time.h"
#include "sdk/AppLovinMax.h"

// The loading screen starts the mediation 0.2 s after it begins; AppLovin's report then brings the first
// interstitial and the banner.
namespace {

using namespace ads_test;

TEST_F(AdsFixture, TheLoaderStartsTheMediationAFifthOfASecondInAndTheFirstInterstitialFollowsAppLovin) {
    content::MainScene scene;
    content::BuildPanelSwitcher(scene);
    content::BuildLoadingPanel(scene);
    const double start = engine::Time::time;
    std::optional<double> startedAt, readyAt, loadedAt;
    while (engine::Time::time - start < 2.0 && !loadedAt) {
        Tick();
        if (!startedAt && sdk::AppLovinMax::HasSdkKey()) startedAt = engine::Time::time - start;
        if (!readyAt && sdk::AppLovinMax::IsInitialized()) readyAt = engine::Time::time - start;
        if (!loadedAt && MobileAdsManager::GetInstance().IsInterstitialAdAvialable())
            loadedAt = engine::Time::time - start;
    }
    ASSERT_TRUE(startedAt && readyAt && loadedAt);
    // The loader starts in its first frame and waits 0.2 s.
    EXPECT_NEAR(*startedAt, kFrame + 0.2, 1.5 * kFrame);
    EXPECT_NEAR(*readyAt, *startedAt + sdk::AppLovinMax::Behaviour().initLatencySeconds, 1.5 * kFrame);
    EXPECT_NEAR(*loadedAt, *readyAt + sdk::AppLovinMax::Behaviour().loadLatencySeconds, 2.5 * kFrame);
    EXPECT_EQ(sdk::AppLovinMax::BannersCreated(), 1u);
}

}  // namespace
