/*
 * Connects the game's ad callbacks to the AppLovin MAX SDK. Init subscribes to the initialised
 * report and starts the SDK; that report in turn subscribes the rewarded and interstitial handlers
 * and then tells the caller. Loads remember the ad unit id, which the availability checks and
 * shows then use. The handlers capture nothing and look up Instance when they run, so they do
 * nothing while no adapter is registered.
 */
#include "ads/ApplovinController.h"

#include "ads/AdapterSupport.h"
#include "ads/AdPlacement.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ProcessState.h"
#include "sdk/AppLovinMax.h"

ApplovinController* ApplovinController::Instance = nullptr;

namespace {
// The SDK handlers test Instance before using it, so clearing it on a reset keeps them from
// reaching an adapter of the old scene.
engine::ResetHook resetApplovin([] { ApplovinController::Instance = nullptr; });

using ad_adapter::CallOnce;
}  // namespace

void ApplovinController::Awake() { ad_adapter::Register(this); }

void ApplovinController::OnDestroy() { ad_adapter::Unregister(this); }

// The SDK's reports go to whichever adapter is registered when they arrive.
void ApplovinController::Init(AdInitCallback initCallback) {
    // Kept in a member because the handler below captures nothing and finds it through Instance.
    initCallback_ = std::move(initCallback);
    sdk::AppLovinMax::SubscribeSdkInitialized([] {
        ApplovinController* self = Instance;
        if (!self) return;
        // The ad reports are subscribed before the caller is told, so a load started from inside
        // the callback gets its answer.
        self->InitRewardedAd();
        self->InitInterstitialAd();
        if (self->initCallback_) self->initCallback_(true);
    });
    // The key has to be set before the SDK starts, and the subscription above comes first so that
    // the initialised report is not missed.
    sdk::AppLovinMax::SetSdkKey(AdPlacement::applovin_app_key);
    sdk::AppLovinMax::InitializeSdk();
}

void ApplovinController::InitRewardedAd() {
    sdk::AppLovinMax::RewardedReports reports;
    reports.loaded = [](const std::string&) {
        if (Instance) CallOnce(Instance->onRWAdLoadCallback, true);
    };
    reports.loadFailed = [](const std::string&, int) {
        if (Instance) CallOnce(Instance->onRWAdLoadCallback, false);
    };
    reports.displayFailed = [](const std::string&, int) {
        if (Instance) Instance->RewardedClosed(true);
    };
    reports.displayed = [](const std::string&) {};
    reports.clicked = [](const std::string&) {};
    reports.rewardReceived = [](const std::string&, const std::string&, int) {
        // Only noted here; RewardedClosed passes it on when the ad is hidden. A reward report
        // followed by a hidden one gives the close callback true, and a hidden report alone gives
        // false.
        if (Instance) Instance->rewardPending = true;
    };
    reports.hidden = [](const std::string&) {
        if (Instance) Instance->RewardedClosed(false);
    };
    sdk::AppLovinMax::SubscribeRewardedReports(std::move(reports));
}

void ApplovinController::InitInterstitialAd() {
    sdk::AppLovinMax::InterstitialReports reports;
    reports.loaded = [](const std::string&) {
        if (Instance) CallOnce(Instance->onINTAdLoadCallback, true);
    };
    reports.loadFailed = [](const std::string&, int) {
        if (Instance) CallOnce(Instance->onINTAdLoadCallback, false);
    };
    reports.displayFailed = [](const std::string&, int) {
        if (Instance) Instance->InterstitialClosed(true);
    };
    reports.hidden = [](const std::string&) {
        if (Instance) Instance->InterstitialClosed(false);
    };
    sdk::AppLovinMax::SubscribeInterstitialReports(std::move(reports));
}

// The failure flag is written before the callback runs, because the callback is called directly
// and may ask RewardedShowFailed at once.
void ApplovinController::RewardedClosed(bool failedToShow) {
    rwShowFailed = failedToShow;
    // A failure to show leaves the reward flag alone; a hidden advert hands it on and clears it.
    const bool rewarded = failedToShow ? false : rewardPending;
    // The flag was copied into a local first, so clearing it here does not change what this
    // callback gets, and a show started from the callback begins with it clear.
    if (!failedToShow) rewardPending = false;
    CallOnce(onRWCloseCallback, rewarded);
}

void ApplovinController::InterstitialClosed(bool failedToShow) {
    intShowFailed = failedToShow;
    CallOnce(onINTCloseCallback);
}

// The new callback replaces one that is still unanswered. The id is kept because showing and the
// availability check must name the same unit that was loaded.
void ApplovinController::LoadRewardedAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) {
    onRWAdLoadCallback = std::move(adLoadCallback);
    rewardedAdUnitId = adUnitId;
    sdk::AppLovinMax::LoadRewardedAd(rewardedAdUnitId);
}

bool ApplovinController::IsRewardedAdAvailable() {
    // An empty id means that nothing was loaded yet or that the unit has no configured id; the SDK
    // is not asked then.
    return !rewardedAdUnitId.empty() && sdk::AppLovinMax::IsRewardedAdReady(rewardedAdUnitId);
}

// With no ad ready the callback stays stored and is not called here, so availability should be
// checked beforehand.
void ApplovinController::ShowRewardedAd(RewardedCloseCallback closeCallback) {
    onRWCloseCallback = std::move(closeCallback);
    if (!IsRewardedAdAvailable()) return;
    // Only this advert's reward counts for it: one left over from an earlier advert is not carried over.
    rewardPending = false;
    sdk::AppLovinMax::ShowRewardedAd(rewardedAdUnitId);
}

void ApplovinController::LoadInterstitialAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) {
    onINTAdLoadCallback = std::move(adLoadCallback);
    interstitialAdUnitId = adUnitId;
    sdk::AppLovinMax::LoadInterstitial(interstitialAdUnitId);
}

bool ApplovinController::IsInterstitialAdAvailable() {
    return !interstitialAdUnitId.empty() && sdk::AppLovinMax::IsInterstitialReady(interstitialAdUnitId);
}

// As with rewarded ads, the callback is stored before the show, so that a report arriving early
// finds it.
void ApplovinController::ShowIterstitialAd(InterstitialCloseCallback closeCallback) {
    onINTCloseCallback = std::move(closeCallback);
    if (!IsInterstitialAdAvailable()) return;
    sdk::AppLovinMax::ShowInterstitial(interstitialAdUnitId);
}

void ApplovinController::LoadBanner(const std::string& adUnit) {
    // The id alone would not do as a test, since it starts with a text of its own before any
    // banner exists. Asking for a different unit goes on to create a banner for that one.
    if (isBannerInitialised && bannerAdUnitId == adUnit) return;
    bannerAdUnitId = adUnit;
    isBannerInitialised = true;
    sdk::AppLovinMax::CreateBanner(bannerAdUnitId, sdk::AppLovinMax::BannerPosition::BottomCenter);
}

// Does nothing until LoadBanner has run, as there is no banner to name to the SDK before that.
void ApplovinController::ShowBanner() {
    if (isBannerInitialised) sdk::AppLovinMax::ShowBanner(bannerAdUnitId);
}

void ApplovinController::HideBanner() {
    if (isBannerInitialised) sdk::AppLovinMax::HideBanner(bannerAdUnitId);
}
