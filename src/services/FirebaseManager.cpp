/*
 * Runs a start-up chain: the dependency check leads to InitializeFirebase, that to the remote
 * defaults, and those to a fetch whose end reaches FetchComplete. The check and the fetch answer
 * later on the main thread, so Init returns before anything is ready. A failed check ends the
 * chain and leaves firebaseInitialized false, the flag both LogAnalyticsEvent overloads test
 * before they send. The Analytics_ methods go to the service without that test.
 */
#include "services/FirebaseManager.h"

#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "sdk/AnalyticsService.h"
#include "services/TagManager.h"

namespace {

// Destroys the instance together with its flag and FetchCompleteCallback, so both must be set up
// again after a reset.
engine::ResetHook resetFirebase([] { FirebaseManager::Instance.reset(); });

constexpr std::chrono::minutes kSessionTimeout{30};

// Takes its text by value and edits that copy, so the caller's string stays as it was:
// "ad.show.end" gives "ad_show_end".
std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

}  // namespace

FirebaseManager& FirebaseManager::GetInstance() {
    if (!Instance) Instance.reset(new FirebaseManager());
    return *Instance;
}

void FirebaseManager::Init() {
    sdk::RemoteConfigService::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [](const sdk::Task<sdk::DependencyStatus>& task) {
            // Looked up when the answer arrives: nothing here points at the instance that called
            // Init, which a reset may have destroyed by then.
            auto& self = GetInstance();
            // A check that did not answer is no proof the services are there.
            self.dependencyStatus = task.Status() == sdk::TaskStatus::Completed ? task.Result()
                                                                                 : sdk::DependencyStatus::UnavailableOther;
            if (self.dependencyStatus != sdk::DependencyStatus::Available) {
                engine::Log::Error(std::string("FirebaseManager -> Could not resolve all Firebase dependencies: ") +
                                   std::string(sdk::DependencyStatusName(self.dependencyStatus)));
                // Stopping here keeps analytics collection untouched and asks the server for
                // nothing.
                return;
            }
            self.InitializeFirebase();
        });
}

void FirebaseManager::InitializeFirebase() {
    sdk::AnalyticsService::SetAnalyticsCollectionEnabled(true);
    sdk::AnalyticsService::SetSessionTimeoutDuration(kSessionTimeout);
    // Set before the remote settings are fetched, so LogAnalyticsEvent works from here on even if
    // the fetch later fails.
    firebaseInitialized = true;
    sdk::AnalyticsService::LogEvent(sdk::AnalyticsService::kEventAppOpen);
    InitializeRemoteConfigData();
}

void FirebaseManager::InitializeRemoteConfigData() {
    sdk::ConfigValues defaults;
    for (const auto& setting : TagManager::AllSettings()) {
        std::visit(
            [&](const auto& value) {
                // A setting is either text or a number. Text is stored as it is, anything else is
                // widened to 64 bits; the branch is chosen at compile time because the cast would
                // not compile for a string.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    defaults.emplace(std::string(setting.key), value);
                else
                    defaults.emplace(std::string(setting.key), static_cast<std::int64_t>(value));
            },
            setting.builtIn);
    }
    // The defaults go in before the fetch starts, so the service has a value for each setting even
    // when the server never answers.
    sdk::RemoteConfigService::SetDefaults(std::move(defaults));
    FetchDataAsync();
}

sdk::FetchTask FirebaseManager::FetchDataAsync() {
    // Zero seconds is the accepted age of cached values, so the server is asked each time.
    auto task = sdk::RemoteConfigService::FetchAsync(std::chrono::seconds::zero());
    task.ContinueWithOnMainThread([](const sdk::FetchTask& done) { GetInstance().FetchComplete(done); });
    return task;
}

void FirebaseManager::FetchComplete(const sdk::FetchTask& fetchTask) {
    // A cancelled or faulted fetch activates nothing, but the callback below still runs, so
    // whoever waits for the end of the fetch is not left waiting.
    if (!fetchTask.IsCanceled() && !fetchTask.IsFaulted() && fetchTask.IsCompleted())
        sdk::RemoteConfigService::ActivateFetched();
    if (FetchCompleteCallback) FetchCompleteCallback();
}

void FirebaseManager::RemoteConfigFetchComplete() {
    if (FetchCompleteCallback) FetchCompleteCallback();
}

void FirebaseManager::UpdateSessionCount() {}

void FirebaseManager::LogAnalyticsEvent(const std::string& eventName) {
    if (!firebaseInitialized) return;
    sdk::AnalyticsService::LogEvent(Underscored(eventName));
}

void FirebaseManager::LogAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                        const std::string& paramValue) {
    if (!firebaseInitialized) return;
    // The value is changed as well as the names: "1.5" is logged as "1_5".
    sdk::AnalyticsService::LogEvent(Underscored(eventName), Underscored(paramName), Underscored(paramValue));
}

void FirebaseManager::Analytics_LevelFinished(int levelCounter) {
    // Two events per finished level: the standard level-end event with the level and outcome as
    // parameters, then one with the number in its name, such as "level_finished_7" for 7.
    // Analytics_LevelFailed mirrors this with "Fail" and "level_failed_7".
    sdk::AnalyticsService::LogEvent(sdk::AnalyticsService::kEventLevelEnd,
                                    {{std::string(sdk::AnalyticsService::kParameterLevelName), std::to_string(levelCounter)},
                                     {std::string(sdk::AnalyticsService::kParameterSuccess), std::string("Success")}});
    sdk::AnalyticsService::LogEvent("level_finished_" + std::to_string(levelCounter));
}

void FirebaseManager::Analytics_LevelFailed(int levelCounter) {
    sdk::AnalyticsService::LogEvent(sdk::AnalyticsService::kEventLevelEnd,
                                    {{std::string(sdk::AnalyticsService::kParameterLevelName), std::to_string(levelCounter)},
                                     {std::string(sdk::AnalyticsService::kParameterSuccess), std::string("Fail")}});
    sdk::AnalyticsService::LogEvent("level_failed_" + std::to_string(levelCounter));
}

void FirebaseManager::Analytics_Login() { sdk::AnalyticsService::LogEvent(sdk::AnalyticsService::kEventLogin); }

void FirebaseManager::Analytics_PurchaseEvent(const std::string& productID) {
    sdk::AnalyticsService::LogEvent("purchase", sdk::AnalyticsService::kParameterItemId, productID);
}
