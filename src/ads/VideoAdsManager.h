#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ads/IAds.h"
#include "ads/VideoAdsType.h"
#include "engine/Component.h"
#include "engine/Sequence.h"

// The mediation of full-screen adverts. It walks the ad search order (a remote setting, read afresh at every
// use), turns the current key into a kind of advert and a network, has that network's adapter load an
// advert for the key's unit id, shows it on request, hands the outcome back to the caller, counts shown
// adverts in the key-value store and reports every step to the server telemetry.
//
// It also starts the networks: the loading screen calls Init, which starts the AppLovin adapter; once that
// is ready the interstitial and banner manager gets its first interstitial and its banner. LoadAds,
// IsVideoAdsAvailable and ShowVideoAds are the entry points of a screen that offers a rewarded video.
//
// One per process, on an engine object made before the loading screen starts; a second copy destroys
// itself. Main thread only.
class VideoAdsManager : public engine::Component {
public:
    enum AdProvider { Admob = 0, FAN = 1, IrnSrc = 2, Applovin = 3 };

    static VideoAdsManager* Instance;
    static VideoAdsManager* GetInstance() { return Instance; }

    static inline const std::string AD_NAME_RW = "Rewarded";
    static inline const std::string AD_NAME_INT = "Interstitial";
    static inline const std::string AdCounterKey = "AdCounter";
    static inline const std::string RWAdsImpressionKey = "videoAdsImpression";

    VideoAdsType runningAdType = VA_None;
    int adSearchIndex = 0;
    std::string strRunningAdsUnitId;
    // Game seconds an exhausted search order rests before it is walked again.
    const double restartAdLoadDelay = 10.0;
    bool admobInitFlag = false;
    bool fanInitFlag = false;
    bool irnSrcInitFlag = false;
    bool applovinInitFlag = false;
    std::function<void(bool)> rewardCallback;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void AdmobInitialized(bool success);
    void FANInitialized(bool success);
    void IrnSrcInitialized(bool success);
    void ApplovinInitialized(bool success);
    void AdProviderInitialized(AdProvider provider);

    void SetRunningAdType();
    std::string GetAdsUnitId();

    void LoadAds();
    void OnRWAdLoadComplete(bool success);
    void OnINTAdLoadComplete(bool success);
    void AdLoadCompleted();
    void AdLoadFailed();
    void RestartAdLoad();

    bool IsVideoAdsAvailable();
    void ShowVideoAds(std::function<void(bool eligibleForReward)> callback);
    void OnRWAdClose(bool success);
    void OnINTAdClose();
    void GiveRewardToCaller(bool eligibleForReward);
    // "AdCounter" + 1 and the telemetry's shown-adverts count + 1; the kind name does not change what counts.
    static void UpdateAdShowCounter(const std::string& adType);
    void IncrementRewardedAdImpressionCount();

    // Where the ad search order is read (the remote setting "adSearchOrder2"); tests point it at an order of
    // their own.
    static std::vector<int> (*searchOrder)();

    // Restart sequences waiting right now (tests).
    std::size_t RestartsWaiting() const { return restartsWaiting_; }

private:
    engine::Sequence RestartAdLoadAfterDelay();
    // The adapter that serves the running kind of advert, or null.
    IAds* RunningAdapter() const;
    static std::vector<int> SearchOrder();

    std::size_t restartsWaiting_ = 0;
};
