/*
 * Plays the part of a remote configuration service inside the process. One mutex-guarded state
 * holds the configured behaviour, the defaults, the last fetched values and the active ones. A
 * fetch answers on the worker thread and parks its values in `fetched`; ActivateFetched moves them
 * to `active`, and GetValue looks there before the defaults. So new values stay invisible until a
 * fetch has completed and been activated. The dependency check and uncached fetches go through an
 * AnswerHold, which either schedules them with their latency or keeps them until released.
 */
#include "sdk/RemoteConfigService.h"

#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/ProcessState.h"
#include "sdk/StandInWorker.h"

namespace sdk {
namespace {

// A closed set of values with their names, looked up both ways.
template <typename Value, std::size_t N>
struct NameTable {
    std::array<std::pair<Value, std::string_view>, N> entries;
    std::string_view fallback;  // the name of a value missing from the table

    std::string_view NameOf(Value value) const {
        for (auto& [v, name] : entries)
            if (v == value) return name;
        return fallback;
    }
    // The match is exact and case-sensitive; an unknown name gives nothing, unlike NameOf, which
    // falls back.
    std::optional<Value> ValueOf(std::string_view name) const {
        for (auto& [v, n] : entries)
            if (n == name) return v;
        return std::nullopt;
    }
    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> names;
        for (auto& [v, name] : entries) names.push_back(name);
        return names;
    }
};

// The size must match the rows: with 9 and eight rows, the last entry would be zero-filled,
// pairing Available with an empty name.
constexpr NameTable<DependencyStatus, 8> kStatusNames{
    {{
        {DependencyStatus::Available, "available"},
        {DependencyStatus::UnavailableDisabled, "unavailable_disabled"},
        {DependencyStatus::UnavailableInvalid, "unavailable_invalid"},
        {DependencyStatus::UnavailableMissing, "unavailable_missing"},
        {DependencyStatus::UnavailablePermission, "unavailable_permission"},
        {DependencyStatus::UnavailableUpdateRequired, "unavailable_update_required"},
        {DependencyStatus::UnavailableUpdating, "unavailable_updating"},
        {DependencyStatus::UnavailableOther, "unavailable_other"},
    }},
    "unavailable_other",
};

constexpr NameTable<FetchOutcome, 3> kOutcomeNames{
    {{
        {FetchOutcome::Completed, "completed"},
        {FetchOutcome::Faulted, "faulted"},
        {FetchOutcome::Cancelled, "cancelled"},
    }},
    "faulted",
};

// Lock order is this mutex, then the hold's, then the worker's, because answers are scheduled
// while this one is held. The worker runs its jobs with its own lock released, so a job may take
// this mutex.
struct ServiceState {
    std::mutex mutex;
    RemoteConfigBehaviour behaviour;
    ConfigValues defaults;
    std::optional<ConfigValues> fetched;  // completed but not yet activated
    ConfigValues active;
    std::optional<double> lastSuccessfulFetch;  // on the stand-ins' clock (StandInWorker::Now)
    std::size_t serverRequests = 0;
    AnswerHold held;
};

ServiceState& S() {
    static ServiceState s;
    return s;
}

// Jobs already scheduled are dropped by the worker's own hook in the Threads phase; this one
// clears what the service itself keeps.
engine::ResetHook resetService([] { RemoteConfigService::Reset(); }, engine::ResetPhase::Services);

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) { return kStatusNames.NameOf(status); }
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name) { return kStatusNames.ValueOf(name); }
std::vector<std::string_view> DependencyStatusNames() { return kStatusNames.Names(); }

std::string_view FetchOutcomeName(FetchOutcome outcome) { return kOutcomeNames.NameOf(outcome); }
std::optional<FetchOutcome> FetchOutcomeFromName(std::string_view name) { return kOutcomeNames.ValueOf(name); }
std::vector<std::string_view> FetchOutcomeNames() { return kOutcomeNames.Names(); }

void RemoteConfigService::Configure(RemoteConfigBehaviour behaviour) {
    std::lock_guard lock(S().mutex);
    S().behaviour = std::move(behaviour);
}

RemoteConfigBehaviour RemoteConfigService::Behaviour() {
    std::lock_guard lock(S().mutex);
    return S().behaviour;
}

Task<DependencyStatus> RemoteConfigService::CheckAndFixDependenciesAsync() {
    TaskSource<DependencyStatus> source;
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Read at call time, so a later Configure does not change an answer already on its way.
    const auto status = s.behaviour.dependencyStatus;
    s.held.Answer(s.behaviour.holdAnswers, s.behaviour.dependencyLatencySeconds,
                  [source, status]() mutable { source.SetResult(status); });
    return source.GetTask();
}

void RemoteConfigService::SetDefaults(ConfigValues defaults) {
    std::lock_guard lock(S().mutex);
    S().defaults = std::move(defaults);
}

ConfigValues RemoteConfigService::Defaults() {
    std::lock_guard lock(S().mutex);
    return S().defaults;
}

FetchTask RemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration) {
    TaskSource<std::monostate> source;
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // With an expiration of 60 and a success at 100.0, a call at 130.0 is cached (30 < 60) and one
    // at 160.0 asks again (60 < 60 is false).
    const bool cached = cacheExpiration.count() > 0 && s.lastSuccessfulFetch &&
                        StandInWorker::Now() - *s.lastSuccessfulFetch < static_cast<double>(cacheExpiration.count());
    // This path bypasses both the hold and the configured outcome, and leaves `fetched` as it was,
    // so a following ActivateFetched may find nothing new.
    if (cached) {
        // The cache answers at once, still from the service's thread.
        StandInWorker::Schedule(0.0, [source]() mutable { source.SetResult({}); });
        return source.GetTask();
    }
    // Counted when asked, so faulted, cancelled and held fetches count too.
    ++s.serverRequests;
    const auto outcome = s.behaviour.fetchOutcome;
    auto values = s.behaviour.serverValues;
    auto answer = [source, outcome, values = std::move(values)]() mutable {
        if (outcome == FetchOutcome::Completed) {
            {
                // Runs later on the worker, after FetchAsync has let go of the mutex. The values
                // are stored before the task ends, so a continuation can activate them straight
                // away.
                std::lock_guard lock(S().mutex);
                S().fetched = values;
                // The age starts when the answer arrives, not at the request. A failed fetch
                // leaves both this time and earlier fetched values untouched.
                S().lastSuccessfulFetch = StandInWorker::Now();
            }
            source.SetResult({});
        } else if (outcome == FetchOutcome::Cancelled) {
            source.SetCancelled();
        } else {
            source.SetFaulted("the server could not be reached");
        }
    };
    s.held.Answer(s.behaviour.holdAnswers, s.behaviour.fetchLatencySeconds, std::move(answer));
    return source.GetTask();
}

bool RemoteConfigService::ActivateFetched() {
    std::lock_guard lock(S().mutex);
    if (!S().fetched) return false;
    // Replaces the whole active set: a key missing from the new values falls back to its default,
    // not to its earlier fetched value.
    S().active = std::move(*S().fetched);
    // Moving out of the optional leaves it engaged, so without this reset a second call would
    // return true and activate a moved-from map.
    S().fetched.reset();
    return true;
}

std::optional<ConfigValue> RemoteConfigService::GetValue(std::string_view key) {
    std::lock_guard lock(S().mutex);
    if (auto it = S().active.find(key); it != S().active.end()) return it->second;
    if (auto it = S().defaults.find(key); it != S().defaults.end()) return it->second;
    return std::nullopt;
}

std::size_t RemoteConfigService::ServerRequests() {
    std::lock_guard lock(S().mutex);
    return S().serverRequests;
}

// The hold has its own mutex, so the service's is not needed here.
std::size_t RemoteConfigService::ReleaseHeldAnswers() { return S().held.Release(); }

std::size_t RemoteConfigService::HeldAnswers() { return S().held.Count(); }

void RemoteConfigService::Reset() {
    std::lock_guard lock(S().mutex);
    auto& s = S();
    s.behaviour = RemoteConfigBehaviour{};
    s.defaults.clear();
    s.fetched.reset();
    s.active.clear();
    s.lastSuccessfulFetch.reset();
    s.serverRequests = 0;
    // A task whose kept answer is dropped here stays Running and its continuations do not run.
    s.held.Clear();
}

}  // namespace sdk
