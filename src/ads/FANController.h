#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ads/IAds.h"
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "sdk/AudienceNetworkSdk.h"

// The Facebook Audience Network adapter: a rewarded video object and an interstitial object, each disposed
// and made anew for every load. It needs no initialisation and never reports one. Its SDK reports on its own
// thread; the adapter takes every report to the main thread as it arrives, and hands a close on one frame
// later still (RunPostUpdate). Each stored callback is called at most once.
class FANController : public engine::Component, public IAds {
public:
    static FANController* Instance;
    static FANController* GetInstance() { return Instance; }

    AdLoadCallback onRWAdLoadCallback;
    RewardedCloseCallback onRWCloseCallback;
    std::shared_ptr<sdk::AudienceNetworkSdk::RewardedVideoAd> rewardedVideoAd;
    bool isRWAdLoaded = false;
    bool rewardPending = false;
    AdLoadCallback onINTAdLoadCallback;
    InterstitialCloseCallback onINTCloseCallback;
    std::shared_ptr<sdk::AudienceNetworkSdk::InterstitialAd> interstitialAd;
    bool isINTAdLoaded = false;

    void Awake() override;
    void OnDestroy() override;

    void Init(AdInitCallback) override {}
    void InitRewardedAd() override;
    void LoadRewardedAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) override;
    bool IsRewardedAdAvailable() override;
    void ShowRewardedAd(RewardedCloseCallback closeCallback) override;
    void InitInterstitialAd() override;
    void LoadInterstitialAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) override;
    bool IsInterstitialAdAvailable() override;
    void ShowIterstitialAd(InterstitialCloseCallback closeCallback) override;

    void RunPostUpdate(InterstitialCloseCallback callback);
    void RunPostUpdate(RewardedCloseCallback callback, bool param);

private:
    engine::Sequence PostUpdate(InterstitialCloseCallback callback);
    engine::Sequence PostUpdate(RewardedCloseCallback callback, bool param);

    std::uint64_t rwLoad = 0;
    std::uint64_t intLoad = 0;
};
