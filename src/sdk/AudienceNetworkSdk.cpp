/*
 * Gives the rewarded and interstitial ad objects loading, showing and disposal on top of one
 * shared AdNetworkStandIn. Each object holds an AdObject with its slot and a disposed flag: LoadAd
 * asks for the slot to be filled, IsValid looks at it and Show uses it up. Callbacks run directly
 * on the worker's thread, with no hop to the main thread, and are skipped once the object is
 * disposed.
 */
#include "sdk/AudienceNetworkSdk.h"

#include <atomic>

#include "engine/ProcessState.h"
#include "sdk/AdNetworkStandIn.h"

namespace sdk {
namespace {

AdNetworkStandIn& Network() {
    static AdNetworkStandIn network(AudienceNetworkSdk::kNetworkName);
    return network;
}

engine::ResetHook resetAudienceNetwork([] { AudienceNetworkSdk::Reset(); }, engine::ResetPhase::Services);

constexpr const char* kNoFill = "No fill";

// What both ad objects share: the SDK's slot, the owner it is registered with, and whether it is disposed.
struct AdObject {
    std::shared_ptr<AdNetworkStandIn::Slot> slot = std::make_shared<AdNetworkStandIn::Slot>();
    // Atomic because the worker's thread reads it while another thread may be calling Dispose.
    std::atomic<bool> disposed{false};
    engine::ObjectId owner = 0;
};

// A report of a disposed object is not sent.
std::function<void()> Guarded(const std::shared_ptr<AdObject>& ad, std::function<void()> report) {
    // An empty callback stays empty, so the network skips it instead of scheduling a wrapper with
    // nothing to call.
    if (!report) return nullptr;
    // Holding `ad` keeps the flag alive even if the ad object is gone before the report; the flag
    // is read when the report runs.
    return [ad, report = std::move(report)] {
        if (!ad->disposed) report();
    };
}

// Checks for disposal twice: at the call, so that no load is asked for, and at the answer, as
// Dispose may come in between. The callbacks are taken at the call, so one assigned later counts
// from the next load.
void Load(const std::shared_ptr<AdObject>& ad, std::function<void()> loaded,
          std::function<void(const std::string&)> failed) {
    if (ad->disposed) return;
    Network().Load(ad->slot, [ad, loaded = std::move(loaded), failed = std::move(failed)](bool filled) {
        if (ad->disposed) return;
        if (filled && loaded) loaded();
        if (!filled && failed) failed(kNoFill);
    });
}

}  // namespace

// Adds no members: it lets the helpers take either kind's pointer as an AdObject, a type the class
// itself need not name.
struct AudienceNetworkSdk::RewardedVideoAd::Impl : AdObject {};
struct AudienceNetworkSdk::InterstitialAd::Impl : AdObject {};

AudienceNetworkSdk::RewardedVideoAd::RewardedVideoAd(std::string placementId)
    : placementId_(std::move(placementId)), impl_(std::make_shared<Impl>()) {}
void AudienceNetworkSdk::RewardedVideoAd::Register(const engine::GameObject& owner) { impl_->owner = owner.id(); }
void AudienceNetworkSdk::RewardedVideoAd::LoadAd() {
    Load(impl_, RewardedVideoAdDidLoad, RewardedVideoAdDidFailWithError);
}
bool AudienceNetworkSdk::RewardedVideoAd::IsValid() const {
    return !impl_->disposed && Network().IsLoaded(impl_->slot);
}
bool AudienceNetworkSdk::RewardedVideoAd::Show() {
    if (impl_->disposed) return false;
    AdNetworkStandIn::ShowReports reports;
    reports.rewarded = Guarded(impl_, RewardedVideoAdComplete);
    reports.hidden = Guarded(impl_, RewardedVideoAdDidClose);
    return Network().Show(impl_->slot, AdFormat::Rewarded, std::move(reports));
}
// Sets a flag that nothing here clears. An advert on screen stays up until it closes, but its
// reports are dropped.
void AudienceNetworkSdk::RewardedVideoAd::Dispose() { impl_->disposed = true; }

AudienceNetworkSdk::InterstitialAd::InterstitialAd(std::string placementId)
    : placementId_(std::move(placementId)), impl_(std::make_shared<Impl>()) {}
void AudienceNetworkSdk::InterstitialAd::Register(const engine::GameObject& owner) { impl_->owner = owner.id(); }
void AudienceNetworkSdk::InterstitialAd::LoadAd() {
    Load(impl_, InterstitialAdDidLoad, InterstitialAdDidFailWithError);
}
bool AudienceNetworkSdk::InterstitialAd::IsValid() const {
    return !impl_->disposed && Network().IsLoaded(impl_->slot);
}
bool AudienceNetworkSdk::InterstitialAd::Show() {
    if (impl_->disposed) return false;
    AdNetworkStandIn::ShowReports reports;
    reports.hidden = Guarded(impl_, InterstitialAdDidClose);
    return Network().Show(impl_->slot, AdFormat::Interstitial, std::move(reports));
}
void AudienceNetworkSdk::InterstitialAd::Dispose() { impl_->disposed = true; }

// Both ad kinds share the one network, so this changes the behaviour for every placement.
void AudienceNetworkSdk::Configure(AdNetworkBehaviour behaviour) { Network().Configure(behaviour); }
AdNetworkBehaviour AudienceNetworkSdk::Behaviour() { return Network().Behaviour(); }
std::size_t AudienceNetworkSdk::ReleaseHeldAnswers() { return Network().ReleaseHeldAnswers(); }
std::size_t AudienceNetworkSdk::HeldAnswers() { return Network().HeldAnswers(); }
std::size_t AudienceNetworkSdk::Loads() { return Network().Loads(); }
void AudienceNetworkSdk::Reset() { Network().Reset(); }

}  // namespace sdk
