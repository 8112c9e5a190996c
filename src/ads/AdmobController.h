#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ads/IAds.h"
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "sdk/AdMobSdk.h"

// The Google AdMob adapter: a rewarded ad object and an interstitial object, each made anew for every load.
// Its SDK reports on its own thread; the adapter takes every report to the main thread as it arrives, and
// hands a close on one frame later still (RunPostUpdate). Reports of an ad object that a newer load has
// replaced are dropped, and each stored callback is called at most once.
class AdmobController : public engine::Component, public IAds {
public:
    static AdmobController* Instance;
    static AdmobController* GetInstance() { return Instance; }

    std::shared_ptr<sdk::AdMobSdk::RewardedAd> rewardedAd;
    bool rewardPending = false;
    AdLoadCallback onRWAdLoadCallback;
    RewardedCloseCallback onRWCloseCallback;
    std::shared_ptr<sdk::AdMobSdk::InterstitialAd> interstitialAd;
    AdLoadCallback onINTAdLoadCallback;
    InterstitialCloseCallback onINTCloseCallback;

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

    // Waits one frame on the main thread, then calls the callback (with `param`, fixed now).
    void RunPostUpdate(InterstitialCloseCallback callback);
    void RunPostUpdate(RewardedCloseCallback callback, bool param);

    sdk::AdMobSdk::AdRequest BuildAdRequest() const { return {}; }

private:
    engine::Sequence PostUpdate(InterstitialCloseCallback callback);
    engine::Sequence PostUpdate(RewardedCloseCallback callback, bool param);
    void HandleRewardedClose(bool failedToShow);

    bool rwShowFailed = false;
    // Which load made the current ad object of each kind.
    std::uint64_t rwLoad = 0;
    std::uint64_t intLoad = 0;
};
