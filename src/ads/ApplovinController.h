#pragma once
#include <string>

#include "ads/IAds.h"
#include "engine/Component.h"

// The AppLovin MAX adapter: rewarded adverts and interstitials by ad unit id, and the banner. Its SDK
// delivers every report on the main thread and the adapter acts on each at once, whatever ad unit id it
// carries. Until the SDK is initialised no report reaches it. Writes no log lines.
//
// Each stored callback is called at most once: it is cleared when it is called, so a load is answered once
// and a close told once even when the SDK sends both a failure to display and a hidden report.
class ApplovinController : public engine::Component, public IAds {
public:
    static ApplovinController* Instance;
    static ApplovinController* GetInstance() { return Instance; }

    AdLoadCallback onRWAdLoadCallback;
    RewardedCloseCallback onRWCloseCallback;
    std::string rewardedAdUnitId;
    bool rewardPending = false;
    AdLoadCallback onINTAdLoadCallback;
    InterstitialCloseCallback onINTCloseCallback;
    std::string interstitialAdUnitId;
    bool isBannerInitialised = false;
    std::string bannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";

    void Awake() override;
    void OnDestroy() override;

    void Init(AdInitCallback initCallback) override;
    void InitRewardedAd() override;
    void LoadRewardedAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) override;
    bool IsRewardedAdAvailable() override;
    void ShowRewardedAd(RewardedCloseCallback closeCallback) override;
    void InitInterstitialAd() override;
    void LoadInterstitialAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) override;
    bool IsInterstitialAdAvailable() override;
    void ShowIterstitialAd(InterstitialCloseCallback closeCallback) override;
    bool RewardedShowFailed() const override { return rwShowFailed; }
    bool InterstitialShowFailed() const override { return intShowFailed; }

    void InitBannerAd() {}
    // Creates the banner for `adUnit` at the bottom centre of the screen, once: asking again for the same
    // unit keeps the banner there is.
    void LoadBanner(const std::string& adUnit);
    void ShowBanner();
    void HideBanner();

private:
    void RewardedClosed(bool failedToShow);
    void InterstitialClosed(bool failedToShow);

    AdInitCallback initCallback_;
    bool rwShowFailed = false;
    bool intShowFailed = false;
};
