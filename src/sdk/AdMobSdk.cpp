/*
 * Puts rewarded and interstitial ad objects, and the static controls, in front of one shared
 * AdNetworkStandIn. Each ad object owns a slot that LoadAd, IsLoaded and Show hand to that
 * network. Handlers are copied when LoadAd or Show is called, so one assigned afterwards does not
 * reach the load or show already begun.
 */
#include "sdk/AdMobSdk.h"

#include "engine/ProcessState.h"
#include "sdk/AdNetworkStandIn.h"

namespace sdk {
namespace {

// Built at the first call, so static objects elsewhere can use it without depending on
// initialisation order.
AdNetworkStandIn& Network() {
    static AdNetworkStandIn network(AdMobSdk::kNetworkName);
    return network;
}

engine::ResetHook resetAdMob([] { AdMobSdk::Reset(); }, engine::ResetPhase::Services);

constexpr const char* kNoFill = "No fill.";
constexpr const char* kCannotShow = "The ad could not be shown.";

// What both ad objects hold: the SDK's slot.
struct AdObject {
    std::shared_ptr<AdNetworkStandIn::Slot> slot = std::make_shared<AdNetworkStandIn::Slot>();
};

// The handlers as they stand now travel with the load: the object may be gone when the answer comes.
void Load(const AdObject& ad, std::function<void()> loaded, std::function<void(const std::string&)> failed) {
    Network().Load(ad.slot, [loaded = std::move(loaded), failed = std::move(failed)](bool filled) {
        // Each answer reaches at most one handler. An unset handler is skipped, since calling an
        // empty std::function throws.
        if (filled && loaded) loaded();
        if (!filled && failed) failed(kNoFill);
    });
}

}  // namespace

// impl_ is a shared pointer, so a copied ad object has its own handlers but the same slot: loading
// through one copy loads the other.
struct AdMobSdk::RewardedAd::Impl : AdObject {};
struct AdMobSdk::InterstitialAd::Impl : AdObject {};

AdMobSdk::RewardedAd::RewardedAd(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), impl_(std::make_shared<Impl>()) {}

void AdMobSdk::RewardedAd::LoadAd(const AdRequest&) { Load(*impl_, OnAdLoaded, OnAdFailedToLoad); }

bool AdMobSdk::RewardedAd::IsLoaded() const { return Network().IsLoaded(impl_->slot); }

void AdMobSdk::RewardedAd::Show() {
    AdNetworkStandIn::ShowReports reports;
    // The reports capture copies of the handlers rather than the ad object, so they do not depend
    // on its lifetime. A handler that is not set leaves its report empty.
    if (auto failed = OnAdFailedToShow) reports.failedToDisplay = [failed] { failed(kCannotShow); };
    if (auto earned = OnUserEarnedReward) reports.rewarded = [earned] { earned("coins", 1.0); };
    reports.hidden = OnAdClosed;
    Network().Show(impl_->slot, AdFormat::Rewarded, std::move(reports));
}

AdMobSdk::InterstitialAd::InterstitialAd(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), impl_(std::make_shared<Impl>()) {}

void AdMobSdk::InterstitialAd::LoadAd(const AdRequest&) { Load(*impl_, OnAdLoaded, OnAdFailedToLoad); }

bool AdMobSdk::InterstitialAd::IsLoaded() const { return Network().IsLoaded(impl_->slot); }

void AdMobSdk::InterstitialAd::Show() {
    AdNetworkStandIn::ShowReports reports;
    // An interstitial that cannot be shown says nothing: the SDK has no report for it.
    reports.hidden = OnAdClosed;
    Network().Show(impl_->slot, AdFormat::Interstitial, std::move(reports));
}

void AdMobSdk::Configure(AdNetworkBehaviour behaviour) { Network().Configure(behaviour); }
AdNetworkBehaviour AdMobSdk::Behaviour() { return Network().Behaviour(); }

void AdMobSdk::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // The callback is moved into the lambda so that it outlives this call, as the answer comes on
    // the SDK's thread.
    Network().Initialize([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(InitializationStatus{"ready"});
    });
}

std::size_t AdMobSdk::ReleaseHeldAnswers() { return Network().ReleaseHeldAnswers(); }
std::size_t AdMobSdk::HeldAnswers() { return Network().HeldAnswers(); }
std::size_t AdMobSdk::Loads() { return Network().Loads(); }
void AdMobSdk::Reset() { Network().Reset(); }

}  // namespace sdk
