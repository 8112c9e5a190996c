/*
 * Offers the MAX calls on top of one shared AdNetworkStandIn, keeping a slot per ad unit id and
 * the game's subscriptions. The network answers on the worker's thread; Deliver carries a report
 * over to the main thread, looks up the subscriber there and calls it. Banners take a separate
 * path: a filled load sets a flag on the main thread, and RefreshBanner tells the AdScreen. The
 * state mutex is not recursive, so helpers that lock it must be called without it.
 */
#include "sdk/AppLovinMax.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/ProcessState.h"
#include "sdk/AdNetworkStandIn.h"
#include "sdk/AdScreen.h"
#include "sdk/StandInWorker.h"

namespace sdk {
namespace {

using Slot = AdNetworkStandIn::Slot;

// The strip is visible when both flags are true, so hiding and loading may come in either order.
struct BannerState {
    std::shared_ptr<Slot> slot;
    bool wanted = true;  // shown unless hidden
    bool loaded = false;
};

struct MaxState {
    std::mutex mutex;
    std::string sdkKey;
    std::function<void()> initialized;
    AppLovinMax::RewardedReports rewarded;
    AppLovinMax::InterstitialReports interstitial;
    std::map<std::string, std::shared_ptr<Slot>> rewardedSlots;
    std::map<std::string, std::shared_ptr<Slot>> interstitialSlots;
    std::map<std::string, BannerState> banners;
    std::size_t bannersCreated = 0;
};

MaxState& S() {
    static MaxState s;
    return s;
}

AdNetworkStandIn& Network() {
    static AdNetworkStandIn network(AppLovinMax::kNetworkName);
    return network;
}

engine::ResetHook resetMax([] { AppLovinMax::Reset(); }, engine::ResetPhase::Services);

// Makes the slot on first mention, so asking whether an unknown id is ready finds an empty slot
// and gives false. The shared pointer keeps a slot alive for a load still under way when Reset
// clears the map.
std::shared_ptr<Slot> SlotOf(std::map<std::string, std::shared_ptr<Slot>>& slots, const std::string& adUnitId) {
    std::lock_guard lock(S().mutex);
    auto& slot = slots[adUnitId];
    if (!slot) slot = std::make_shared<Slot>();
    return slot;
}

// A report goes to whoever is subscribed when it reaches the main thread.
template <typename Pick, typename... Args>
void Deliver(Pick pick, Args... args) {
    StandInWorker::PostToMain([pick, args...] {
        // Copies the subscriber under the lock but calls it after the release, so a report may
        // itself load, show or subscribe without a deadlock.
        auto report = [&] {
            std::lock_guard lock(S().mutex);
            return pick();
        }();
        if (report) report(args...);
    });
}

// Both ad kinds load alike: a filled slot reports `loaded`, an empty one `loadFailed` with no fill.
template <typename Reports>
void LoadKind(std::map<std::string, std::shared_ptr<Slot>>& slots, Reports MaxState::*kind,
              const std::string& adUnitId) {
    // `kind` names the member for one ad kind, so the subscriber is read from the state on
    // delivery instead of being captured now.
    Network().Load(SlotOf(slots, adUnitId), [kind, adUnitId](bool filled) {
        if (filled)
            Deliver([kind] { return (S().*kind).loaded; }, adUnitId);
        else
            Deliver([kind] { return (S().*kind).loadFailed; }, adUnitId, AppLovinMax::kErrorNoFill);
    });
}

// What showing either kind reports: a failure to display, and the ad gone from the screen.
template <typename Reports>
AdNetworkStandIn::ShowReports ReportsOfShowing(Reports MaxState::*kind, const std::string& adUnitId) {
    // `displayed` and `rewarded` stay empty here; ShowRewardedAd adds them, and the network skips
    // empty reports.
    AdNetworkStandIn::ShowReports reports;
    reports.failedToDisplay = [kind, adUnitId] {
        Deliver([kind] { return (S().*kind).displayFailed; }, adUnitId, AppLovinMax::kErrorDisplayFailed);
    };
    reports.hidden = [kind, adUnitId] { Deliver([kind] { return (S().*kind).hidden; }, adUnitId); };
    return reports;
}

// An unfilled banner is passed on as not shown, which still creates the strip. This takes the lock
// itself, so callers end their own locked block first.
void RefreshBanner(const std::string& adUnitId) {
    std::lock_guard lock(S().mutex);
    auto it = S().banners.find(adUnitId);
    if (it == S().banners.end()) return;
    AdScreen::SetBanner(AppLovinMax::kNetworkName, adUnitId, it->second.wanted && it->second.loaded);
}

}  // namespace

void AppLovinMax::Configure(AdNetworkBehaviour behaviour) { Network().Configure(behaviour); }
AdNetworkBehaviour AppLovinMax::Behaviour() { return Network().Behaviour(); }

void AppLovinMax::SetSdkKey(const std::string& sdkKey) {
    std::lock_guard lock(S().mutex);
    S().sdkKey = sdkKey;
}

bool AppLovinMax::HasSdkKey() {
    std::lock_guard lock(S().mutex);
    return !S().sdkKey.empty();
}

void AppLovinMax::SubscribeSdkInitialized(std::function<void()> report) {
    std::lock_guard lock(S().mutex);
    S().initialized = std::move(report);
}

void AppLovinMax::InitializeSdk() {
    Network().Initialize([] { Deliver([] { return S().initialized; }); });
}

bool AppLovinMax::IsInitialized() { return Network().IsInitialized(); }

void AppLovinMax::SubscribeRewardedReports(RewardedReports reports) {
    std::lock_guard lock(S().mutex);
    S().rewarded = std::move(reports);
}

void AppLovinMax::SubscribeInterstitialReports(InterstitialReports reports) {
    std::lock_guard lock(S().mutex);
    S().interstitial = std::move(reports);
}

void AppLovinMax::LoadRewardedAd(const std::string& adUnitId) {
    LoadKind(S().rewardedSlots, &MaxState::rewarded, adUnitId);
}

bool AppLovinMax::IsRewardedAdReady(const std::string& adUnitId) {
    return Network().IsLoaded(SlotOf(S().rewardedSlots, adUnitId));
}

void AppLovinMax::ShowRewardedAd(const std::string& adUnitId) {
    AdNetworkStandIn::ShowReports reports = ReportsOfShowing(&MaxState::rewarded, adUnitId);
    reports.displayed = [adUnitId] { Deliver([] { return S().rewarded.displayed; }, adUnitId); };
    reports.rewarded = [adUnitId] {
        // The reward is a fixed one, with the label coins and the amount 1.
        Deliver([] { return S().rewarded.rewardReceived; }, adUnitId, std::string("coins"), 1);
    };
    // With no advert loaded this gives false, and none of the reports is sent.
    Network().Show(SlotOf(S().rewardedSlots, adUnitId), AdFormat::Rewarded, std::move(reports));
}

void AppLovinMax::LoadInterstitial(const std::string& adUnitId) {
    LoadKind(S().interstitialSlots, &MaxState::interstitial, adUnitId);
}

bool AppLovinMax::IsInterstitialReady(const std::string& adUnitId) {
    return Network().IsLoaded(SlotOf(S().interstitialSlots, adUnitId));
}

void AppLovinMax::ShowInterstitial(const std::string& adUnitId) {
    Network().Show(SlotOf(S().interstitialSlots, adUnitId), AdFormat::Interstitial,
                   ReportsOfShowing(&MaxState::interstitial, adUnitId));
}

// Calling this again for the same id counts once more and asks for a new load, but keeps the slot
// and the hidden or shown wish. A load that does not fill leaves `loaded` as it was, so a banner
// filled earlier stays.
void AppLovinMax::CreateBanner(const std::string& adUnitId, BannerPosition) {
    std::shared_ptr<Slot> slot;
    {
        std::lock_guard lock(S().mutex);
        ++S().bannersCreated;
        auto& banner = S().banners[adUnitId];
        if (!banner.slot) banner.slot = std::make_shared<Slot>();
        slot = banner.slot;
    }
    // A banner that does not fill stays empty, and so out of sight.
    Network().Load(slot, [adUnitId](bool filled) {
        if (!filled) return;
        // The AdScreen belongs to the main thread, and this answer runs on the worker's.
        StandInWorker::PostToMain([adUnitId] {
            {
                std::lock_guard lock(S().mutex);
                auto it = S().banners.find(adUnitId);
                // Reset may have removed the banner since; `find` is used so that a late answer
                // does not create it again.
                if (it == S().banners.end()) return;
                it->second.loaded = true;
            }
            RefreshBanner(adUnitId);
        });
    });
}

void AppLovinMax::ShowBanner(const std::string& adUnitId) {
    {
        std::lock_guard lock(S().mutex);
        auto it = S().banners.find(adUnitId);
        if (it == S().banners.end()) return;
        it->second.wanted = true;
    }
    RefreshBanner(adUnitId);
}

// Works before the load has arrived too: the wish is remembered, and the banner then stays out of
// sight when it fills.
void AppLovinMax::HideBanner(const std::string& adUnitId) {
    {
        std::lock_guard lock(S().mutex);
        auto it = S().banners.find(adUnitId);
        if (it == S().banners.end()) return;
        it->second.wanted = false;
    }
    RefreshBanner(adUnitId);
}

std::size_t AppLovinMax::BannersCreated() {
    std::lock_guard lock(S().mutex);
    return S().bannersCreated;
}

std::size_t AppLovinMax::ReleaseHeldAnswers() { return Network().ReleaseHeldAnswers(); }
std::size_t AppLovinMax::HeldAnswers() { return Network().HeldAnswers(); }
std::size_t AppLovinMax::Loads() { return Network().Loads(); }

// The network is reset before the state lock is taken, so the two locks are not nested here.
// Reports already on their way find no subscriber and are dropped, unless someone has subscribed
// again by then.
void AppLovinMax::Reset() {
    Network().Reset();
    std::lock_guard lock(S().mutex);
    auto& s = S();
    s.sdkKey.clear();
    s.initialized = nullptr;
    s.rewarded = {};
    s.interstitial = {};
    s.rewardedSlots.clear();
    s.interstitialSlots.clear();
    s.banners.clear();
    s.bannersCreated = 0;
}

}  // namespace sdk
