#pragma once
#include <functional>

// The small front the game uses for the interstitial between months and for the banner. A plain singleton
// created on first use, not an engine object. Main thread only.
class MobileAdsManager {
public:
    static MobileAdsManager* Instance;
    static MobileAdsManager& GetInstance();

    void Init();
    bool IsAdBlocked() const { return false; }
    void LoadInterstitialAd();
    bool IsInterstitialAdAvialable();
    // The callback replaces any earlier one, whether or not an interstitial is ready to show.
    void ShowInterstitial(std::function<void()> interstitialAdClosedCallback);
    void ShowInterstitial();
    void InterstitialAdClosed();
    void InterstitialAdLoaded(bool loaded);
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    std::function<void()> onInterstitialAdClosed;
};
