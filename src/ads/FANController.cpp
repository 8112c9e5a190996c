/*
 * Loads and shows Audience Network rewarded videos and interstitials, with one ad object of each
 * kind at a time. A load disposes of the previous object, clears the loaded flag, takes a new load
 * number and wires the events before requesting the ad. Events are carried to the main thread and
 * ignored when a newer load has begun. The loaded flags kept here decide whether an ad can be
 * shown, and a close clears them and hands the result to the stored callback one frame later.
 */
#include "ads/FANController.h"

#include "ads/AdapterSupport.h"
#include "engine/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ProcessState.h"
#include "sdk/StandInWorker.h"

FANController* FANController::Instance = nullptr;

namespace {
// Without this, Instance would still point at an adapter of the old scene after a process-state
// reset.
engine::ResetHook resetFan([] { FANController::Instance = nullptr; });

using ad_adapter::Take;
using ad_adapter::TrueFalse;
// The explicit type is needed because a lambda does not let the template deduce the adapter from
// its std::function parameter.
constexpr auto OnMain = ad_adapter::OnMain<FANController>;
}  // namespace

void FANController::Awake() { ad_adapter::Register(this); }

void FANController::OnDestroy() { ad_adapter::Unregister(this); }

void FANController::InitRewardedAd() { Log::L("AdsMediation FANController->InitRewardedAd"); }
void FANController::InitInterstitialAd() { Log::L("AdsMediation FANController->InitInterstitialAd"); }

// The new callback takes the place of one that is still waiting, so a load cut short by another is
// not answered.
void FANController::LoadRewardedAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) {
    Log::L("AdsMediation FANController->LoadRewardedAd adUnitId" + adUnitId);
    onRWAdLoadCallback = std::move(adLoadCallback);
    // The old ad is disposed of explicitly, as dropping this pointer need not destroy the object
    // if something else still shares it.
    if (rewardedVideoAd) rewardedVideoAd->Dispose();
    rewardedVideoAd.reset();
    // Cleared before the request, so the availability check says no until the new ad reports that
    // it has loaded.
    isRWAdLoaded = false;
    auto ad = std::make_shared<sdk::AudienceNetworkSdk::RewardedVideoAd>(adUnitId);
    rewardedVideoAd = ad;
    ad->Register(gameObject());
    // Marks the reports of this load. If load 3 is replaced by load 4, a queued report of load 3
    // finds rwLoad at 4 and is ignored; otherwise it could mark the new ad as loaded too early or
    // use up its callback.
    const auto load = ++rwLoad;
    auto current = [load](FANController& self) { return self.rwLoad == load; };
    ad->RewardedVideoAdDidLoad = [current] {
        OnMain([current](FANController& self) {
            if (!current(self)) return;
            Log::L("AdsMediation FANController->RewardedVideo ad loaded.");
            // Set before the callback runs, so a callback that shows the ad straight away finds it
            // available.
            self.isRWAdLoaded = true;
            if (auto callback = Take(self.onRWAdLoadCallback)) callback(true);
        });
    };
    ad->RewardedVideoAdDidFailWithError = [current](const std::string& error) {
        OnMain([current, error](FANController& self) {
            if (!current(self)) return;
            Log::L("AdsMediation FANController->RewardedVideo ad failed to load with error: " + error);
            // The loaded flag needs no change here, because the load cleared it before the
            // request.
            if (auto callback = Take(self.onRWAdLoadCallback)) callback(false);
        });
    };
    ad->RewardedVideoAdDidClose = [current] {
        OnMain([current](FANController& self) {
            if (!current(self)) return;
            Log::L("AdsMediation FANController->Rewarded video ad did close.");
            // A shown ad is used up: it is disposed of and the flag cleared, so a new load is
            // needed before the next show.
            if (self.rewardedVideoAd) self.rewardedVideoAd->Dispose();
            self.isRWAdLoaded = false;
            // The reward is read, then cleared, and goes on as a value. If the video completed
            // before the close, the callback gets true a frame later; if it was closed early, it
            // gets false.
            const bool rewarded = self.rewardPending;
            self.rewardPending = false;
            if (auto callback = Take(self.onRWCloseCallback)) self.RunPostUpdate(std::move(callback), rewarded);
        });
    };
    ad->RewardedVideoAdComplete = [current] {
        OnMain([current](FANController& self) {
            if (!current(self)) return;
            Log::L("AdsMediation FANController->Rewarded video ad did complete.");
            // Completion alone does not answer the caller; the close handler reads this flag.
            self.rewardPending = true;
        });
    };
    // Called last, so that every handler is set before a report can come.
    ad->LoadAd();
}

bool FANController::IsRewardedAdAvailable() {
    // The answer comes from the flag kept by the handlers, not from the ad object. The pointer can
    // still be set after a close, so it is not enough by itself.
    const bool available = rewardedVideoAd && isRWAdLoaded;
    Log::L(std::string("AdsMediation FANController->IsRewardedAdAvailable aval.:") + TrueFalse(available));
    return available;
}

// Meant to be called with an ad loaded. Otherwise the callback is stored without being called, and
// no show begins.
void FANController::ShowRewardedAd(RewardedCloseCallback closeCallback) {
    Log::L("AdsMediation FANController->ShowRewardedAd");
    onRWCloseCallback = std::move(closeCallback);
    if (!IsRewardedAdAvailable()) return;
    // A completion left from an earlier video must not reward this one.
    rewardPending = false;
    rewardedVideoAd->Show();
}

void FANController::LoadInterstitialAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) {
    Log::L("AdsMediation FANController->LoadInterstitial adUnitId" + adUnitId);
    onINTAdLoadCallback = std::move(adLoadCallback);
    if (interstitialAd) interstitialAd->Dispose();
    interstitialAd.reset();
    isINTAdLoaded = false;
    auto ad = std::make_shared<sdk::AudienceNetworkSdk::InterstitialAd>(adUnitId);
    interstitialAd = ad;
    ad->Register(gameObject());
    // Counted apart from rewarded loads, so the two kinds can load at the same time without
    // cancelling each other's reports.
    const auto load = ++intLoad;
    auto current = [load](FANController& self) { return self.intLoad == load; };
    ad->InterstitialAdDidLoad = [current] {
        OnMain([current](FANController& self) {
            if (!current(self)) return;
            Log::L("AdsMediation FANController->Interstitial ad loaded.");
            // As for rewarded videos, the flag is set ahead of the callback so that the ad can be
            // shown from inside it.
            self.isINTAdLoaded = true;
            if (auto callback = Take(self.onINTAdLoadCallback)) callback(true);
        });
    };
    ad->InterstitialAdDidFailWithError = [current](const std::string& error) {
        OnMain([current, error](FANController& self) {
            if (!current(self)) return;
            Log::L("AdsMediation FANController->Interstitial ad failed to load with error: " + error);
            if (auto callback = Take(self.onINTAdLoadCallback)) callback(false);
        });
    };
    ad->InterstitialAdDidClose = [current] {
        OnMain([current](FANController& self) {
            if (!current(self)) return;
            Log::L("AdsMediation FANController->Interstitial ad did close.");
            // The ad and its flag are finished with before the callback is scheduled, so when it
            // runs it may load the next interstitial without this handler undoing that.
            if (self.interstitialAd) self.interstitialAd->Dispose();
            self.isINTAdLoaded = false;
            if (auto callback = Take(self.onINTCloseCallback)) self.RunPostUpdate(std::move(callback));
        });
    };
    ad->LoadAd();
}

bool FANController::IsInterstitialAdAvailable() {
    const bool available = interstitialAd && isINTAdLoaded;
    Log::L(std::string("AdsMediation FANController->IsInterstitialAdAvailable aval.") + TrueFalse(available));
    return available;
}

void FANController::ShowIterstitialAd(InterstitialCloseCallback closeCallback) {
    Log::L("AdsMediation FANController->ShowIterstitialAd");
    onINTCloseCallback = std::move(closeCallback);
    // The close callback was stored first, so a close reported soon after Show finds it in place.
    if (IsInterstitialAdAvailable()) interstitialAd->Show();
}

void FANController::RunPostUpdate(InterstitialCloseCallback callback) { StartSequence(PostUpdate(std::move(callback))); }

void FANController::RunPostUpdate(RewardedCloseCallback callback, bool param) {
    StartSequence(PostUpdate(std::move(callback), param));
}

// By-value parameters are kept in the coroutine frame, which makes the callback outlast the
// caller's copy during the one-frame wait.
engine::Sequence FANController::PostUpdate(InterstitialCloseCallback callback) {
    co_await engine::NextFrame();
    if (callback) callback();
}

// The reward value was fixed when the close was handled, so a show begun during the wait cannot
// change it.
engine::Sequence FANController::PostUpdate(RewardedCloseCallback callback, bool param) {
    co_await engine::NextFrame();
    if (callback) callback(param);
}
