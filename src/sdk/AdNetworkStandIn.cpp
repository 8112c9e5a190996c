/*
 * Plays an advert network whose initialisation, loads and shows are answered later, through the
 * worker or the hold, according to the configured behaviour. An advert passes from Load, whose
 * answer marks the slot filled, to Show, which empties the slot and puts the advert on the
 * AdScreen. One mutex guards the behaviour, counters and credits, and each slot has its own; where
 * both are held, the slot's is taken second. An answer releases its lock before it runs the
 * caller's callback.
 */
#include "sdk/AdNetworkStandIn.h"

#include <utility>

#include "sdk/AdScreen.h"

namespace sdk {

AdNetworkStandIn::AdNetworkStandIn(std::string network) : network_(std::move(network)) {}

void AdNetworkStandIn::Configure(AdNetworkBehaviour behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

AdNetworkBehaviour AdNetworkStandIn::Behaviour() const {
    std::lock_guard lock(mutex_);
    return behaviour_;
}

// Adds `rate` to the running credit and takes off a whole unit when one is reached: with 0.5 the
// first call gives false, the second reaches 1.0 and gives true, and the credit is back at 0. The
// slack of 1e-9 covers rounding, as ten additions of 0.1 end just below 1. The negated comparison
// also turns away a NaN rate. Callers hold mutex_, which guards the credit.
bool AdNetworkStandIn::Spread(double rate, double& credit) {
    if (!(rate > 0.0)) return false;
    credit += rate;
    if (credit + 1e-9 < 1.0) return false;
    credit -= 1.0;
    return true;
}

void AdNetworkStandIn::Initialize(std::function<void()> answer) {
    std::lock_guard lock(mutex_);
    const auto generation = generation_;
    held_.Answer(behaviour_.holdAnswers, behaviour_.initLatencySeconds, [this, generation, answer = std::move(answer)] {
        {
            std::lock_guard inner(mutex_);
            // A Reset since the call has raised generation_, so this late answer neither marks the
            // SDK initialised nor reaches the caller.
            if (generation != generation_) return;
            initialized_ = true;
        }
        if (answer) answer();
    });
}

bool AdNetworkStandIn::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void AdNetworkStandIn::Load(const std::shared_ptr<Slot>& slot, std::function<void(bool filled)> answer) {
    std::lock_guard lock(mutex_);
    ++loads_;
    // Filling is settled when the load is asked for, so the pattern follows the order of the
    // calls, not that of the answers.
    const bool filled = Spread(behaviour_.fillRate, fillCredit_);
    // Numbers start at 1, which leaves 0 free to mean that no load is in progress.
    const auto load = ++nextLoad_;
    {
        std::lock_guard slotLock(slot->mutex);
        slot->loaded = false;
        slot->load = load;
    }
    held_.Answer(behaviour_.holdAnswers, behaviour_.loadLatencySeconds,
                 [slot, load, filled, answer = std::move(answer)] {
                     {
                         std::lock_guard slotLock(slot->mutex);
                         if (slot->load != load) return;
                         slot->load = 0;
                         slot->loaded = filled;
                     }
                     if (answer) answer(filled);
                 });
}

bool AdNetworkStandIn::IsLoaded(const std::shared_ptr<Slot>& slot) const {
    std::lock_guard lock(slot->mutex);
    return slot->loaded;
}

bool AdNetworkStandIn::Show(const std::shared_ptr<Slot>& slot, AdFormat format, ShowReports reports) {
    {
        // Checked and cleared under one lock, so two calls cannot both use the same advert.
        std::lock_guard slotLock(slot->mutex);
        if (!slot->loaded) return false;
        slot->loaded = false;
    }
    AdNetworkBehaviour behaviour;
    bool fails = false;
    {
        std::lock_guard lock(mutex_);
        behaviour = behaviour_;
        fails = Spread(behaviour_.displayFailureRate, failureCredit_);
        if (!fails) ++shows_;
    }
    auto report = [](std::function<void()> fn) {
        if (fn) StandInWorker::Schedule(0.0, std::move(fn));
    };
    if (fails) {
        report(std::move(reports.failedToDisplay));
        return true;
    }
    report(std::move(reports.displayed));
    const bool mayReward = format == AdFormat::Rewarded && behaviour.rewardEarned;
    AdScreen::ShowFullScreen(format, network_, behaviour.shownSeconds,
                             [mayReward, rewarded = std::move(reports.rewarded),
                              hidden = std::move(reports.hidden)](bool watchedToEnd) mutable {
                                 // One job, so the reward is always told before the close.
                                 StandInWorker::Schedule(0.0, [give = mayReward && watchedToEnd,
                                                               rewarded = std::move(rewarded),
                                                               hidden = std::move(hidden)] {
                                     if (give && rewarded) rewarded();
                                     if (hidden) hidden();
                                 });
                             });
    return true;
}

std::size_t AdNetworkStandIn::ReleaseHeldAnswers() { return held_.Release(); }
std::size_t AdNetworkStandIn::HeldAnswers() const { return held_.Count(); }

std::size_t AdNetworkStandIn::Loads() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

std::size_t AdNetworkStandIn::Shows() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

// generation_ goes up instead of returning to 0, since it is what tells pending initialisation
// answers from new ones.
void AdNetworkStandIn::Reset() {
    std::lock_guard lock(mutex_);
    behaviour_ = AdNetworkBehaviour{};
    initialized_ = false;
    fillCredit_ = failureCredit_ = 0.0;
    nextLoad_ = 0;
    loads_ = shows_ = 0;
    ++generation_;
    held_.Clear();
}

}  // namespace sdk
