#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/Task.h"

namespace sdk {

// What the dependency check answers: whether the services can run on this device, or why not.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
// "available", "unavailable_disabled", ... "unavailable_other": the names in the configuration file and logs.
std::string_view DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);
// Every status name, "available" first: what the configuration file may say.
std::vector<std::string_view> DependencyStatusNames();

// How the stand-in's server answers a fetch.
enum class FetchOutcome { Completed, Faulted, Cancelled };
// "completed", "faulted", "cancelled".
std::string_view FetchOutcomeName(FetchOutcome outcome);
std::optional<FetchOutcome> FetchOutcomeFromName(std::string_view name);
std::vector<std::string_view> FetchOutcomeNames();

using ConfigValue = std::variant<std::string, std::int64_t, double, bool>;
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

using FetchTask = Task<std::monostate>;

// How the stand-in behaves; set from the configuration file at start and directly by tests.
struct RemoteConfigBehaviour {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    // Real seconds the dependency check and the fetch take on the service's thread.
    double dependencyLatencySeconds = 0.0;
    double fetchLatencySeconds = 0.5;
    // Like a phone with no network.
    FetchOutcome fetchOutcome = FetchOutcome::Faulted;
    // What the server holds.
    ConfigValues serverValues;
    // Answers wait until ReleaseHeldAnswers() instead of their latency, so a test picks the moment of game
    // time at which they arrive.
    bool holdAnswers = false;
};

// The remote-configuration service as the game calls it: dependency check, defaults, fetch with a cache
// expiry, activate. Answers come from another thread; their continuations run on the main thread.
class RemoteConfigService {
public:
    static void Configure(RemoteConfigBehaviour behaviour);
    static RemoteConfigBehaviour Behaviour();

    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // Replaces the defaults: what GetValue answers for a key that has no active fetched value.
    static void SetDefaults(ConfigValues defaults);
    static ConfigValues Defaults();
    // Asks the server unless a successful fetch is younger than `cacheExpiration` (zero: always ask).
    static FetchTask FetchAsync(std::chrono::seconds cacheExpiration);
    // Makes the last completed fetch's values active. False when there was nothing new to activate.
    static bool ActivateFetched();
    // The active fetched value of `key`, else its default, else nothing.
    static std::optional<ConfigValue> GetValue(std::string_view key);

    // Fetches that actually went to the server (tests).
    static std::size_t ServerRequests();
    // Lets every held answer go (on the service's thread); returns how many there were.
    static std::size_t ReleaseHeldAnswers();
    static std::size_t HeldAnswers();

    // Back to a fresh service with the default behaviour. Also runs on a process-state reset.
    static void Reset();
};

}  // namespace sdk
