#pragma once
#include <functional>

// The small front the game uses for the interstitial between months and for the banner, through the AppLovin
// adapter with the AppLovin unit ids. It keeps the game's callback for the end of an interstitial, logs the
// three interstitial analytics events and asks for the next interstitial after every close. It also reports
// its interstitial to the server telemetry as the mediation reports its adverts (load asked, loaded or not,
// shown, closed) and counts it in "AdCounter" when it closes after being on screen. A plain singleton
// created on first use, not an engine object. Main thread only.
class MobileAdsManager {
public:
    static MobileAdsManager* Instance;
    static MobileAdsManager& GetInstance();

    void Init();
    bool IsAdBlocked() const { return false; }
    void LoadInterstitialAd();
    // False while adverts are switched off or none is loaded.
    bool IsInterstitialAdAvialable();
    // The callback replaces any earlier one, whether or not an interstitial is ready to show; it is called
    // once, at the next close of an interstitial shown through this manager.
    void ShowInterstitial(std::function<void()> interstitialAdClosedCallback);
    void ShowInterstitial();
    void InterstitialAdClosed();
    void InterstitialAdLoaded(bool loaded);
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    std::function<void()> onInterstitialAdClosed;

    // Where the banner's remote switch ("IsBannerEnabled", anything but 0 is on) is read; tests point it
    // at a switch of their own.
    static int (*isBannerActivated)();
};
