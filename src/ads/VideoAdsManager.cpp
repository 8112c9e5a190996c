/*
 * Walks the ad search order one step per LoadAds call. The entry at adSearchIndex fixes
 * runningAdType, and that type later picks the adapter for the availability check, the show and
 * the close. A failed load moves the index forward and a successful one moves it back, but neither
 * starts another load; the caller has to call LoadAds again. Running off the end starts a timed
 * rest that puts the index back near the end. Adapter answers come in through static Instance, so
 * an answer that arrives with no manager registered is dropped.
 */
#include "ads/VideoAdsManager.h"

#include <algorithm>

#include "ads/AdapterSupport.h"
#include "ads/AdPlacement.h"
#include "ads/AdmobController.h"
#include "ads/ApplovinController.h"
#include "ads/FANController.h"
#include "ads/IrnSrcController.h"
#include "ads/MobileAdsManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "services/FacebookManager.h"
#include "services/Networking.h"
#include "services/TagManager.h"

VideoAdsManager* VideoAdsManager::Instance = nullptr;
std::vector<int> (*VideoAdsManager::searchOrder)() = &TagManager::GetAdSequence;

namespace {
engine::ResetHook resetVideoAds([] {
    VideoAdsManager::Instance = nullptr;
    // Undoes a replaced search order, so the next run reads the remote setting again.
    VideoAdsManager::searchOrder = &TagManager::GetAdSequence;
});

// Together with IsInterstitialType this splits the kinds in two; VA_None belongs to neither, so
// nothing is available before the first type is set.
bool IsRewardedType(VideoAdsType type) {
    return type == VA_AdMob || type == VA_FaceBookAds || type == VA_IrnSrc || type == VA_Applovin_Rewarded;
}

bool IsInterstitialType(VideoAdsType type) {
    return type == VA_FaceBookAds_Interstitial || type == VA_Admob_Interstitial || type == VA_IrnSrc_Interstitial ||
           type == VA_Applovin_Interstitial;
}

void ReportAdStatus(int request_sent, int adload_complete, int adload_failed, int ad_show, int ad_cross,
                    int adshow_complete, const std::string& source) {
    Networking::getInstance().sendUserAdStatus(request_sent, adload_complete, adload_failed, ad_show, ad_cross, 0,
                                               adshow_complete, source);
}

const std::string& VideoSource() { return Networking::getInstance().video_ad_source; }
}  // namespace

void VideoAdsManager::Awake() {
    // Our scene never changes, so surviving scene changes asks for nothing more than registering.
    ad_adapter::Register(this);
}

void VideoAdsManager::OnDestroy() { ad_adapter::Unregister(this); }

std::vector<int> VideoAdsManager::SearchOrder() { return searchOrder(); }

void VideoAdsManager::Init() {
    if (!AdPlacement::adsEnabled) {
        engine::Log::Info("Adverts are switched off ([ads] enabled = false): the ad networks are not started");
        return;
    }
    SetRunningAdType();
    // A repeated Init after AppLovin has answered refreshes the running type but does not start
    // the adapter again.
    if (applovinInitFlag) return;
    if (ApplovinController* applovin = ApplovinController::GetInstance())
        applovin->Init([](bool success) {
            if (Instance) Instance->ApplovinInitialized(success);
        });
    else
        engine::Log::Warn("VideoAdsManager: no AppLovin adapter in the scene, no advert can be shown");
}

void VideoAdsManager::AdmobInitialized(bool) { AdProviderInitialized(Admob); }
void VideoAdsManager::FANInitialized(bool) { AdProviderInitialized(FAN); }
void VideoAdsManager::IrnSrcInitialized(bool) { AdProviderInitialized(IrnSrc); }
// The success value is ignored: even a failed start sets the flag and lets the first loads go out.
void VideoAdsManager::ApplovinInitialized(bool) { AdProviderInitialized(Applovin); }

void VideoAdsManager::AdProviderInitialized(AdProvider provider) {
    switch (provider) {
        case Admob: admobInitFlag = true; break;
        case FAN: fanInitFlag = true; break;
        case IrnSrc: irnSrcInitFlag = true; break;
        case Applovin: applovinInitFlag = true; break;
    }
    // AppLovin serves both the interstitial and the banner, so an answer from another network sets
    // its own flag and loads nothing until AppLovin has answered too.
    if (!applovinInitFlag) return;
    MobileAdsManager::GetInstance().LoadInterstitialAd();
    MobileAdsManager::GetInstance().LoadBanner();
}

void VideoAdsManager::SetRunningAdType() {
    // The fallback for an index outside the order and for a key outside the ranges below.
    runningAdType = VA_AdMob;
    const auto order = SearchOrder();
    if (adSearchIndex < 0 || adSearchIndex >= static_cast<int>(order.size())) return;
    const int key = order[static_cast<std::size_t>(adSearchIndex)];
    // Each network and kind owns a block of one hundred keys, both ends included: 200 is a
    // Facebook rewarded video, 201 an AdMob one, and 750 falls in 701 to 800 and becomes
    // VA_Applovin_Rewarded.
    if (key >= 101 && key <= 200) runningAdType = VA_FaceBookAds;
    else if (key >= 201 && key <= 300) runningAdType = VA_AdMob;
    else if (key >= 301 && key <= 400) runningAdType = VA_FaceBookAds_Interstitial;
    else if (key >= 401 && key <= 500) runningAdType = VA_Admob_Interstitial;
    else if (key >= 501 && key <= 600) runningAdType = VA_IrnSrc;
    else if (key >= 601 && key <= 700) runningAdType = VA_IrnSrc_Interstitial;
    else if (key >= 701 && key <= 800) runningAdType = VA_Applovin_Rewarded;
    else if (key >= 801 && key <= 900) runningAdType = VA_Applovin_Interstitial;
}

std::string VideoAdsManager::GetAdsUnitId() {
    const auto order = SearchOrder();
    // The empty id returned here is what LoadAds treats as a failed entry.
    if (adSearchIndex < 0 || adSearchIndex >= static_cast<int>(order.size())) return {};
    return AdPlacement::UnitIdFor(order[static_cast<std::size_t>(adSearchIndex)]);
}

void VideoAdsManager::LoadAds() {
    const auto order = SearchOrder();
    // Reached while an exhausted order is still resting, or when the order is empty. Each such
    // call starts one more waiting sequence.
    if (adSearchIndex >= static_cast<int>(order.size())) {
        RestartAdLoad();
        return;
    }
    SetRunningAdType();
    Networking::getInstance().selectedAd = order[static_cast<std::size_t>(adSearchIndex)];
    strRunningAdsUnitId = GetAdsUnitId();
    // A key without a unit id counts as a failed load, so the index moves past it without any
    // adapter being asked or a request being reported.
    if (strRunningAdsUnitId.empty()) {
        AdLoadFailed();
        return;
    }
    ReportAdStatus(1, 0, 0, 0, 0, 0, VideoSource());
    // Adapters keep these past this object's life: they reach the manager registered when they answer.
    AdLoadCallback rw = [](bool success) {
        if (Instance) Instance->OnRWAdLoadComplete(success);
    };
    AdLoadCallback in = [](bool success) {
        if (Instance) Instance->OnINTAdLoadComplete(success);
    };
    // Runs at once inside this call, so capturing the local callbacks by reference is fine; the
    // adapter receives them as its own arguments.
    auto call = [&](IAds* adapter, bool rewarded) {
        if (!adapter) return;
        if (rewarded)
            adapter->LoadRewardedAd(strRunningAdsUnitId, rw);
        else
            adapter->LoadInterstitialAd(strRunningAdsUnitId, in);
    };
    switch (runningAdType) {
        case VA_AdMob: call(AdmobController::GetInstance(), true); break;
        case VA_FaceBookAds: call(FANController::GetInstance(), true); break;
        case VA_FaceBookAds_Interstitial: call(FANController::GetInstance(), false); break;
        case VA_Admob_Interstitial: call(AdmobController::GetInstance(), false); break;
        case VA_IrnSrc: call(IrnSrcController::GetInstance(), true); break;
        case VA_IrnSrc_Interstitial: call(IrnSrcController::GetInstance(), false); break;
        case VA_Applovin_Rewarded: call(ApplovinController::GetInstance(), true); break;
        case VA_Applovin_Interstitial: call(ApplovinController::GetInstance(), false); break;
        default: break;
    }
}

void VideoAdsManager::OnRWAdLoadComplete(bool success) {
    if (success) AdLoadCompleted();
    else AdLoadFailed();
}

void VideoAdsManager::OnINTAdLoadComplete(bool success) {
    if (success) AdLoadCompleted();
    else AdLoadFailed();
}

void VideoAdsManager::AdLoadCompleted() {
    // The next search starts two entries earlier, giving those before the one that filled another
    // chance: a fill at index 5 gives 3, and one at index 1 gives 0. runningAdType is left alone,
    // so the loaded advert can still be shown.
    adSearchIndex = std::max(adSearchIndex - 2, 0);
    ReportAdStatus(0, 1, 0, 0, 0, 0, "0");
}

void VideoAdsManager::AdLoadFailed() {
    ++adSearchIndex;
    // With three entries, a failure at index 2 makes the index 3 and starts the rest. The failure
    // report for that last entry is not sent here but by the restart sequence once it has waited.
    if (adSearchIndex >= static_cast<int>(SearchOrder().size())) {
        Networking::getInstance().selectedAd = 0;
        RestartAdLoad();
        return;
    }
    ReportAdStatus(0, 0, 1, 0, 0, 0, "0");
}

void VideoAdsManager::RestartAdLoad() { StartSequence(RestartAdLoadAfterDelay()); }

engine::Sequence VideoAdsManager::RestartAdLoadAfterDelay() {
    // Counted around the wait, so RestartsWaiting covers only sequences that are still resting.
    ++restartsWaiting_;
    co_await engine::Wait(restartAdLoadDelay);
    --restartsWaiting_;
    // The order is read again because the remote setting may have changed length during the wait.
    const int length = static_cast<int>(SearchOrder().size());
    // Several sequences can be waiting at once. On a non-empty order the first to wake brings the
    // index back in range, and the others end here without moving it or reporting again.
    if (adSearchIndex < length) co_return;
    // Resumes at the last two entries, not at the start: a length of 5 gives index 3. Lengths 0 to
    // 2 give 0. The load itself waits for the next LoadAds.
    adSearchIndex = std::max(length - 2, 0);
    ReportAdStatus(0, 0, 1, 0, 0, 0, "0");
}

IAds* VideoAdsManager::RunningAdapter() const {
    switch (runningAdType) {
        case VA_AdMob:
        case VA_Admob_Interstitial: return AdmobController::GetInstance();
        case VA_FaceBookAds:
        case VA_FaceBookAds_Interstitial: return FANController::GetInstance();
        case VA_IrnSrc:
        case VA_IrnSrc_Interstitial: return IrnSrcController::GetInstance();
        case VA_Applovin_Rewarded:
        case VA_Applovin_Interstitial: return ApplovinController::GetInstance();
        default: return nullptr;
    }
}

bool VideoAdsManager::IsVideoAdsAvailable() {
    IAds* adapter = RunningAdapter();
    // Null before the first LoadAds or Init has set a type, or when the network's adapter is not
    // in the scene.
    if (!adapter) return false;
    if (IsRewardedType(runningAdType)) return adapter->IsRewardedAdAvailable();
    if (IsInterstitialType(runningAdType)) return adapter->IsInterstitialAdAvailable();
    return false;
}

void VideoAdsManager::ShowVideoAds(std::function<void(bool eligibleForReward)> callback) {
    // With nothing ready the new callback is dropped uncalled, and one stored earlier stays in
    // place.
    if (!IsVideoAdsAvailable()) return;
    IAds* adapter = RunningAdapter();
    if (IsRewardedType(runningAdType))
        adapter->ShowRewardedAd([](bool success) {
            if (Instance) Instance->OnRWAdClose(success);
        });
    else
        adapter->ShowIterstitialAd([] {
            if (Instance) Instance->OnINTAdClose();
        });
    ReportAdStatus(0, 0, 0, 1, 0, 0, VideoSource());
    rewardCallback = std::move(callback);
}

void VideoAdsManager::OnRWAdClose(bool success) {
    // An advert that failed to show was never watched: the caller hears false, but nothing is counted.
    IAds* adapter = RunningAdapter();
    const bool shown = !(adapter && adapter->RewardedShowFailed());
    // Counts every rewarded video that was on screen, including one closed too early to earn the
    // reward.
    if (shown) IncrementRewardedAdImpressionCount();
    if (success) {
        ReportAdStatus(0, 0, 0, 0, 1, 1, VideoSource());
        FacebookManager::GetInstance().RewardedAdCompleteEvent();
    } else {
        ReportAdStatus(0, 0, 0, 0, 1, 0, VideoSource());
    }
    if (shown) UpdateAdShowCounter(AD_NAME_RW);
    GiveRewardToCaller(success);
}

void VideoAdsManager::OnINTAdClose() {
    IAds* adapter = RunningAdapter();
    const bool shown = !(adapter && adapter->InterstitialShowFailed());
    // The close is always reported, while the completed figure is 1 only for an advert that was on
    // screen.
    ReportAdStatus(0, 0, 0, 0, 1, shown ? 1 : 0, VideoSource());
    if (shown) UpdateAdShowCounter(AD_NAME_INT);
    // A watched interstitial always counts as earned; one that never showed earns nothing.
    GiveRewardToCaller(shown);
}

void VideoAdsManager::GiveRewardToCaller(bool eligibleForReward) {
    // A null callback is accepted: the show goes ahead and its outcome is told to no one.
    if (!rewardCallback) return;
    // Emptied before the call, so the callback may start another show, and a second close cannot
    // pay the same reward twice.
    auto callback = std::move(rewardCallback);
    rewardCallback = nullptr;
    callback(eligibleForReward);
}

void VideoAdsManager::UpdateAdShowCounter(const std::string&) {
    // A missing key reads as 0, so the first advert stores 1. MobileAdsManager calls this too, so
    // both paths share one count.
    engine::Prefs::SetInt(AdCounterKey, engine::Prefs::GetInt(AdCounterKey, 0) + 1);
    ++Networking::getInstance().total_ad_show_counter;
}

void VideoAdsManager::IncrementRewardedAdImpressionCount() {
    engine::Prefs::SetInt(RWAdsImpressionKey, engine::Prefs::GetInt(RWAdsImpressionKey, 0) + 1);
}
