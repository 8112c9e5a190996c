#include "ads/MobileAdsManager.h"

#include "engine/ProcessState.h"

// Until the ad networks are wired in, nothing is ever loaded: the offer between months finds no interstitial.
MobileAdsManager* MobileAdsManager::Instance = nullptr;

namespace {
engine::ResetHook resetMobileAds([] {
    delete MobileAdsManager::Instance;
    MobileAdsManager::Instance = nullptr;
});
}  // namespace

MobileAdsManager& MobileAdsManager::GetInstance() {
    if (!Instance) Instance = new MobileAdsManager();
    return *Instance;
}

void MobileAdsManager::Init() {
    LoadInterstitialAd();
    LoadBanner();
}
void MobileAdsManager::LoadInterstitialAd() {}
bool MobileAdsManager::IsInterstitialAdAvialable() { return false; }
void MobileAdsManager::ShowInterstitial(std::function<void()> callback) {
    onInterstitialAdClosed = std::move(callback);
    ShowInterstitial();
}
void MobileAdsManager::ShowInterstitial() {}
void MobileAdsManager::InterstitialAdClosed() {
    if (onInterstitialAdClosed) onInterstitialAdClosed();
    onInterstitialAdClosed = nullptr;
    LoadInterstitialAd();
}
void MobileAdsManager::InterstitialAdLoaded(bool) {}
void MobileAdsManager::LoadBanner() {}
void MobileAdsManager::ShowBanner() {}
void MobileAdsManager::HideBanner() {}
