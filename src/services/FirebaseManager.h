#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sdk/RemoteConfigService.h"

// Connects the game to the remote-settings and analytics services: at start-up it checks the services'
// dependencies, switches analytics on, registers every setting's built-in value as the remote defaults,
// fetches and activates the server's values, and tells the loading screen that the fetch has ended.
// The getters of TagManager keep answering the built-in values; what is fetched lives in the service only.
class FirebaseManager {
public:
    static FirebaseManager& GetInstance();

    // Start-up: asks for the dependency check; the rest follows on the main thread when it answers.
    void Init();
    void InitializeFirebase();
    void InitializeRemoteConfigData();
    // Asks the server (no cache) and answers the pending fetch; FetchComplete follows on the main thread.
    sdk::FetchTask FetchDataAsync();
    void FetchComplete(const sdk::FetchTask& fetchTask);
    void RemoteConfigFetchComplete();
    void UpdateSessionCount();

    // Dropped until the services are up; dots become underscores, as event names allow no dots.
    void LogAnalyticsEvent(const std::string& eventName);
    void LogAnalyticsEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);

    // Logged as they are, whether or not the services are up.
    void Analytics_LevelFinished(int levelCounter);
    void Analytics_LevelFailed(int levelCounter);
    void Analytics_Login();
    void Analytics_PurchaseEvent(const std::string& productID);

    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;
    // Set by the loading screen right after Init(); called once per fetch, whatever its outcome.
    std::function<void()> FetchCompleteCallback;

    static inline std::unique_ptr<FirebaseManager> Instance;

private:
    FirebaseManager() = default;
};
