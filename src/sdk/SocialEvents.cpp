/*
 * Imitates a social SDK's start-up and event logging. Activations, purchases and custom events all
 * pass through Record, which stamps them and stores them both in this state's log and in the
 * shared EventTrace. Init answers from the worker thread, and callbacks are posted from there or
 * from SetGameShown to the main thread.
 */
#include "sdk/SocialEvents.h"

#include <mutex>

#include "engine/ProcessState.h"
#include "engine/Time.h"
#include "sdk/StandInWorker.h"

namespace sdk {
namespace {

struct SocialState {
    std::mutex mutex;
    SocialBehaviour behaviour;
    bool initialized = false;
    SocialEvents::HideDelegate onHide;
    std::size_t activations = 0;
    std::vector<TracedEvent> logged;
    AnswerHold held;
};

SocialState& S() {
    static SocialState s;
    return s;
}

engine::ResetHook resetSocial([] { SocialEvents::Reset(); }, engine::ResetPhase::Services);

// The map iterates in name order, so the list is sorted by name, not by how the caller added
// parameters.
std::vector<EventParameter> ToList(const SocialEvents::Parameters& parameters) {
    std::vector<EventParameter> list;
    for (auto& [name, value] : parameters) list.push_back({name, value});
    return list;
}

// Takes the mutex itself, so callers must have released it. Service and game time are filled in
// here, which is why callers pass placeholders for them.
void Record(TracedEvent event) {
    event.service = std::string(SocialEvents::kTraceService);
    event.gameTime = engine::Time::time;
    {
        std::lock_guard lock(S().mutex);
        S().logged.push_back(event);
    }
    EventTrace::Append(event);
}

}  // namespace

void SocialEvents::Configure(SocialBehaviour behaviour) {
    std::lock_guard lock(S().mutex);
    S().behaviour = behaviour;
}

bool SocialEvents::IsInitialized() {
    std::lock_guard lock(S().mutex);
    return S().initialized;
}

void SocialEvents::Init(InitDelegate onInitComplete, HideDelegate onHideGame) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Stored at once, so SetGameShown works even before the initialisation answer arrives.
    s.onHide = std::move(onHideGame);
    const bool succeeds = s.behaviour.initSucceeds;
    auto answer = [succeeds, done = std::move(onInitComplete)] {
        {
            std::lock_guard lock(S().mutex);
            // Set before the callback is posted, so the callback already sees the result. A failed
            // initialisation still calls back, and does not clear an earlier success.
            if (succeeds) S().initialized = true;
        }
        if (done) StandInWorker::PostToMain(done);
    };
    s.held.Answer(s.behaviour.holdAnswers, s.behaviour.initLatencySeconds, std::move(answer));
}

void SocialEvents::ActivateApp() {
    {
        // The scope ends the lock before Record takes the same non-recursive mutex.
        std::lock_guard lock(S().mutex);
        ++S().activations;
    }
    Record({{}, std::string(kEventActivateApp), {}, {}, {}, 0.0});
}

void SocialEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Parameters& parameters) {
    std::optional<double> value;
    // Widening keeps the float's rounding: 0.1f is recorded as about 0.100000001. No value stays
    // distinct from 0.
    if (valueToSum) value = *valueToSum;
    Record({{}, std::string(name), ToList(parameters), value, {}, 0.0});
}

void SocialEvents::LogPurchase(float amount, std::optional<std::string> currency, const Parameters& parameters) {
    Record({{}, std::string(kEventPurchase), ToList(parameters), static_cast<double>(amount), std::move(currency), 0.0});
}

void SocialEvents::SetGameShown(bool shown) {
    HideDelegate onHide;
    {
        std::lock_guard lock(S().mutex);
        // Copied under the lock, so a later Init or Reset cannot change the callback already
        // posted.
        onHide = S().onHide;
    }
    if (onHide) StandInWorker::PostToMain([onHide, shown] { onHide(shown); });
}

std::vector<TracedEvent> SocialEvents::Logged() {
    std::lock_guard lock(S().mutex);
    return S().logged;
}

std::size_t SocialEvents::Activations() {
    std::lock_guard lock(S().mutex);
    return S().activations;
}

std::size_t SocialEvents::ReleaseHeldAnswers() { return S().held.Release(); }

void SocialEvents::Reset() {
    std::lock_guard lock(S().mutex);
    auto& s = S();
    s.behaviour = SocialBehaviour{};
    s.initialized = false;
    s.onHide = nullptr;
    s.activations = 0;
    s.logged.clear();
    // A held initialisation answer is forgotten, so its completion callback does not run.
    s.held.Clear();
}

}  // namespace sdk
