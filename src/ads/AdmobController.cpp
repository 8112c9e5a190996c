/*
 * Loads and shows AdMob rewarded ads and interstitials and passes their outcome to stored
 * callbacks. A load stores its callback, makes a new ad object, takes a new load number and wires
 * the ad's events before asking for the ad. Events hop to the main thread through OnMain, are
 * dropped if their load number is out of date, and then answer the load callback at once or the
 * close callback a frame later. A reward is only noted when it is earned; the close that follows
 * hands it on.
 */
#include "ads/AdmobController.h"

#include <fmt/format.h>

#include "ads/AdapterSupport.h"
#include "engine/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "sdk/StandInWorker.h"
#include "services/Networking.h"

AdmobController* AdmobController::Instance = nullptr;

namespace {
// Instance is static and would otherwise still point at an adapter of the old scene after a
// process-state reset.
engine::ResetHook resetAdmob([] { AdmobController::Instance = nullptr; });

using ad_adapter::Take;
using ad_adapter::TrueFalse;
// Naming the adapter type here fixes the parameter as a std::function over AdmobController, so the
// lambdas below convert to it; the template could not deduce the type from a lambda.
constexpr auto OnMain = ad_adapter::OnMain<AdmobController>;
}  // namespace

void AdmobController::Awake() { ad_adapter::Register(this); }

void AdmobController::OnDestroy() { ad_adapter::Unregister(this); }

// The callback is captured by value because the SDK answers after this method may have returned.
// It receives true whatever the status says, and it is not called if no adapter is registered when
// the answer reaches the main thread. The status message at the end is sent without waiting for
// that answer.
void AdmobController::Init(AdInitCallback initCallback) {
    sdk::AdMobSdk::Initialize([initCallback](const sdk::AdMobSdk::InitializationStatus& status) {
        OnMain([initCallback, status](AdmobController&) {
            Log::L("AdsMediation AdmobController->Init initstatus:" + status.description);
            if (initCallback) initCallback(true);
        });
    });
    // Starting the SDK is reported, but it is no advert: "AdCounter" counts only adverts that showed.
    Networking::getInstance().sendUserAdStatus(1, 0, 0, 0, 0, 0, 0, "init");
}

void AdmobController::InitRewardedAd() { Log::L("AdsMediation AdmobController->InitRewardedAd"); }

// A load begun before the previous one is answered replaces its callback, and the earlier caller
// then hears nothing.
void AdmobController::LoadRewardedAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) {
    Log::L("AdsMediation AdmobController->LoadRewardedAd adUnitId:" + adUnitId);
    onRWAdLoadCallback = std::move(adLoadCallback);
    auto ad = std::make_shared<sdk::AdMobSdk::RewardedAd>(adUnitId);
    rewardedAd = ad;
    // The number identifies this load. If load 1 is still pending when load 2 starts, rwLoad is 2,
    // so a late report of load 1 compares 2 with 1 and is dropped. The test runs inside the
    // main-thread handler, which also catches a report already on its way when the new load began.
    // The handlers capture the number and not the ad, so the ad does not keep itself alive through
    // its own events.
    const auto load = ++rwLoad;
    auto current = [load](AdmobController& self) { return self.rwLoad == load; };
    ad->OnAdLoaded = [current] {
        OnMain([current](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info("AdsMediation AdmobController->HandleRewardedAdLoaded event received");
            // The slot is emptied before the call, so a callback that starts another load keeps
            // the callback it stores.
            if (auto callback = Take(self.onRWAdLoadCallback)) callback(true);
        });
    };
    ad->OnAdFailedToLoad = [current](const std::string& message) {
        OnMain([current, message](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info("AdsMediation AdmobController->HandleRewardedAdFailedToLoad event received with message: " +
                              message);
            if (auto callback = Take(self.onRWAdLoadCallback)) callback(false);
        });
    };
    ad->OnUserEarnedReward = [current](const std::string& type, double amount) {
        OnMain([current, type, amount](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info(fmt::format("AdsMediation AdmobController->HandleRewardedAdRewarded event received for {} {}",
                                          amount, type));
            // Nothing is paid out here: the flag waits for the close report, which passes it to
            // the close callback.
            self.rewardPending = true;
        });
    };
    ad->OnAdFailedToShow = [current](const std::string& message) {
        OnMain([current, message](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info("AdsMediation AdmobController->HandleRewardedAdFailedToShow event received with message: " +
                              message);
            // A failure to show ends the show like a close does, so the caller waiting for the
            // close still gets its answer.
            self.HandleRewardedClose(true);
        });
    };
    ad->OnAdClosed = [current] {
        OnMain([current](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info("AdsMediation AdmobController->HandleRewardedAdClosed event received");
            self.HandleRewardedClose(false);
        });
    };
    // Loading starts last, when all handlers are in place, so an early report cannot be missed.
    ad->LoadAd(BuildAdRequest());
}

// The failure flag is set before the callback is scheduled, so the callback can ask
// RewardedShowFailed. The reward is worked out now and travels as a value: a later change to
// rewardPending does not alter what the callback receives a frame later. With a reward noted, a
// normal close passes true and a failure passes false.
void AdmobController::HandleRewardedClose(bool failedToShow) {
    rwShowFailed = failedToShow;
    const bool rewarded = failedToShow ? false : rewardPending;
    if (!failedToShow) rewardPending = false;
    if (auto callback = Take(onRWCloseCallback)) RunPostUpdate(std::move(callback), rewarded);
}

bool AdmobController::IsRewardedAdAvailable() {
    // The pointer is null until the first load, hence the test before asking the ad itself.
    const bool available = rewardedAd && rewardedAd->IsLoaded();
    Log::L(std::string("AdsMediation AdmobController->IsRewardedAdAvailable aval. ") + TrueFalse(available));
    return available;
}

// Needs a loaded ad. Without one the method returns with the callback stored but not called, so a
// caller should ask for availability first.
void AdmobController::ShowRewardedAd(RewardedCloseCallback closeCallback) {
    Log::L("AdsMediation AdmobController->ShowRewardedAd");
    onRWCloseCallback = std::move(closeCallback);
    if (!IsRewardedAdAvailable()) return;
    // Cleared before Show, so that a reward noted for an earlier ad cannot count for this one.
    rewardPending = false;
    rewardedAd->Show();
}

void AdmobController::InitInterstitialAd() { Log::L("AdsMediation AdmobController->InitInterstitialAd"); }

void AdmobController::LoadInterstitialAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) {
    Log::L("AdsMediation AdmobController->LoadInterstitialAd adUnitId: " + adUnitId);
    onINTAdLoadCallback = std::move(adLoadCallback);
    auto ad = std::make_shared<sdk::AdMobSdk::InterstitialAd>(adUnitId);
    interstitialAd = ad;
    // Interstitials have their own counter, so loading one does not make reports of the rewarded
    // ad out of date.
    const auto load = ++intLoad;
    auto current = [load](AdmobController& self) { return self.intLoad == load; };
    ad->OnAdLoaded = [current] {
        OnMain([current](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info("AdsMediation AdmobController->HandleAdLoaded event received");
            if (auto callback = Take(self.onINTAdLoadCallback)) callback(true);
        });
    };
    ad->OnAdFailedToLoad = [current](const std::string& message) {
        OnMain([current, message](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info("AdsMediation AdmobController->HandleFailedToReceiveAd event received with message: " +
                              message);
            if (auto callback = Take(self.onINTAdLoadCallback)) callback(false);
        });
    };
    ad->OnAdClosed = [current] {
        OnMain([current](AdmobController& self) {
            if (!current(self)) return;
            engine::Log::Info("AdsMediation AdmobController->HandleAdClosed event received");
            // An interstitial carries no reward, so its close callback takes no argument; it still
            // waits a frame.
            if (auto callback = Take(self.onINTCloseCallback)) self.RunPostUpdate(std::move(callback));
        });
    };
    ad->OnAdLeavingApplication = [current] {
        OnMain([current](AdmobController& self) {
            if (!current(self)) return;
            // Leaving the application is logged only. The close callback stays stored until the
            // close report.
            engine::Log::Info("AdsMediation AdmobController->HandleAdLeavingApplication event received");
        });
    };
    ad->LoadAd(BuildAdRequest());
}

bool AdmobController::IsInterstitialAdAvailable() {
    const bool available = interstitialAd && interstitialAd->IsLoaded();
    Log::L(std::string("AdsMediation AdmobController->LoadInterstitialAd IsInterstitialAdAvailable aval. ") +
           TrueFalse(available));
    return available;
}

void AdmobController::ShowIterstitialAd(InterstitialCloseCallback closeCallback) {
    Log::L("AdsMediation AdmobController->LoadInterstitialAd ShowIterstitialAd");
    onINTCloseCallback = std::move(closeCallback);
    if (IsInterstitialAdAvailable()) interstitialAd->Show();
}

void AdmobController::RunPostUpdate(InterstitialCloseCallback callback) { StartSequence(PostUpdate(std::move(callback))); }

void AdmobController::RunPostUpdate(RewardedCloseCallback callback, bool param) {
    StartSequence(PostUpdate(std::move(callback), param));
}

// The callback is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference could dangle by the time it resumes.
engine::Sequence AdmobController::PostUpdate(InterstitialCloseCallback callback) {
    co_await engine::NextFrame();
    if (callback) callback();
}

engine::Sequence AdmobController::PostUpdate(RewardedCloseCallback callback, bool param) {
    co_await engine::NextFrame();
    if (callback) callback(param);
}
