/*
 * Runs a load, show, close cycle for one AppLovin interstitial, and passes banner calls on to the
 * same adapter. A finished load is only reported; showing waits for the game, and the close both
 * answers the game and starts the next load. The adapter is looked up again at each use, and a
 * null one turns the call into a no-op. The lambdas given to it go through GetInstance instead of
 * capturing this, so they hold no pointer to an instance that the reset hook has deleted.
 */
#include "ads/MobileAdsManager.h"

#include "ads/AdPlacement.h"
#include "ads/AdPlacementKey.h"
#include "ads/ApplovinController.h"
#include "ads/VideoAdsManager.h"
#include "engine/ProcessState.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/Networking.h"
#include "services/TagManager.h"

MobileAdsManager* MobileAdsManager::Instance = nullptr;
int (*MobileAdsManager::isBannerActivated)() = &TagManager::IsBannerActivated;

namespace {
engine::ResetHook resetMobileAds([] {
    // GetInstance creates this object with new and no engine scene owns it, so the reset has to
    // delete it before clearing the pointer.
    delete MobileAdsManager::Instance;
    MobileAdsManager::Instance = nullptr;
    MobileAdsManager::isBannerActivated = &TagManager::IsBannerActivated;
});

ApplovinController* Applovin() { return ApplovinController::GetInstance(); }

void ReportAdStatus(int request_sent, int adload_complete, int adload_failed, int ad_show, int ad_cross,
                    int adshow_complete, const std::string& source) {
    // The 0 between ad_cross and adshow_complete is a fixed argument; this front has no value to
    // report there.
    Networking::getInstance().sendUserAdStatus(request_sent, adload_complete, adload_failed, ad_show, ad_cross, 0,
                                               adshow_complete, source);
}
}  // namespace

MobileAdsManager& MobileAdsManager::GetInstance() {
    if (!Instance) Instance = new MobileAdsManager();
    return *Instance;
}

void MobileAdsManager::Init() {
    LoadInterstitialAd();
    LoadBanner();
}

void MobileAdsManager::LoadInterstitialAd() {
    ApplovinController* applovin = Applovin();
    if (!applovin || !AdPlacement::adsEnabled) return;
    Networking::getInstance().selectedAd = adKey_applovin_int_01;
    ReportAdStatus(1, 0, 0, 0, 0, 0, Networking::getInstance().video_ad_source);
    applovin->LoadInterstitialAd(AdPlacement::applovin_default_interstitial_key, [](bool loaded) {
        GetInstance().InterstitialAdLoaded(loaded);
    });
}

void MobileAdsManager::InterstitialAdLoaded(bool loaded) {
    ReportAdStatus(0, loaded ? 1 : 0, loaded ? 0 : 1, 0, 0, 0, "0");
    FirebaseManager::GetInstance().LogAnalyticsEvent("gaeinterstial_load");
}

bool MobileAdsManager::IsInterstitialAdAvialable() {
    ApplovinController* applovin = Applovin();
    return AdPlacement::adsEnabled && applovin && applovin->IsInterstitialAdAvailable();
}

void MobileAdsManager::ShowInterstitial(std::function<void()> interstitialAdClosedCallback) {
    // Stored before the availability check, so with no advert ready the callback stays and waits
    // for a later interstitial.
    onInterstitialAdClosed = std::move(interstitialAdClosedCallback);
    ShowInterstitial();
}

void MobileAdsManager::ShowInterstitial() {
    if (!IsInterstitialAdAvialable()) return;
    Applovin()->ShowIterstitialAd([] { GetInstance().InterstitialAdClosed(); });
    ReportAdStatus(0, 0, 0, 1, 0, 0, Networking::getInstance().video_ad_source);
    FacebookManager::GetInstance().InterstitialAdShownEvent();
    FirebaseManager::GetInstance().LogAnalyticsEvent("gaeinterstial_show");
}

void MobileAdsManager::InterstitialAdClosed() {
    ApplovinController* applovin = Applovin();
    // With no adapter left to ask, the close counts as shown.
    const bool shown = !(applovin && applovin->InterstitialShowFailed());
    ReportAdStatus(0, 0, 0, 0, 1, shown ? 1 : 0, Networking::getInstance().video_ad_source);
    if (shown) VideoAdsManager::UpdateAdShowCounter(VideoAdsManager::AD_NAME_INT);
    // Taken out and cleared before the call, so a callback that asks for another interstitial can
    // store a new one without it being wiped here.
    auto callback = std::move(onInterstitialAdClosed);
    onInterstitialAdClosed = nullptr;
    if (callback) callback();
    FirebaseManager::GetInstance().LogAnalyticsEvent("gaeinterstial_complete");
    // The next load comes last, after the failure flag has been read and the game has been told.
    LoadInterstitialAd();
}

void MobileAdsManager::LoadBanner() {
    ApplovinController* applovin = Applovin();
    if (!applovin || !AdPlacement::adsEnabled) return;
    if (isBannerActivated() != 0) applovin->LoadBanner(AdPlacement::applovin_default_banner_key);
}

void MobileAdsManager::ShowBanner() {
    if (isBannerActivated() != 0 && Applovin()) Applovin()->ShowBanner();
}

void MobileAdsManager::HideBanner() {
    // Does not ask the remote switch, so a banner already on screen can still be hidden after the
    // switch goes to 0.
    if (Applovin()) Applovin()->HideBanner();
}
