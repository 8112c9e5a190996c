#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "sdk/AdNetworkBehaviour.h"

namespace sdk {

// The Google AdMob SDK as the game calls it: initialisation, and rewarded and interstitial ad objects made
// for a unit id and loaded with a request. Like the real SDK, the stand-in sends every report on its own
// thread: whoever subscribes takes the report to the main thread before touching the game. Subscribe
// before LoadAd; the handlers are read from the SDK's thread.
class AdMobSdk {
public:
    static constexpr const char* kNetworkName = "AdMob";

    struct InitializationStatus {
        std::string description;  // "ready"
    };
    // A request with no options.
    struct AdRequest {};

    class RewardedAd {
    public:
        explicit RewardedAd(std::string adUnitId);
        const std::string& AdUnitId() const { return adUnitId_; }
        std::function<void()> OnAdLoaded;
        std::function<void(const std::string& message)> OnAdFailedToLoad;
        std::function<void(const std::string& type, double amount)> OnUserEarnedReward;
        std::function<void(const std::string& message)> OnAdFailedToShow;
        std::function<void()> OnAdClosed;
        void LoadAd(const AdRequest& request);
        bool IsLoaded() const;
        void Show();

    private:
        struct Impl;
        std::string adUnitId_;
        std::shared_ptr<Impl> impl_;
    };

    class InterstitialAd {
    public:
        explicit InterstitialAd(std::string adUnitId);
        const std::string& AdUnitId() const { return adUnitId_; }
        std::function<void()> OnAdLoaded;
        std::function<void(const std::string& message)> OnAdFailedToLoad;
        std::function<void()> OnAdClosed;
        std::function<void()> OnAdLeavingApplication;
        void LoadAd(const AdRequest& request);
        bool IsLoaded() const;
        void Show();

    private:
        struct Impl;
        std::string adUnitId_;
        std::shared_ptr<Impl> impl_;
    };

    static void Configure(AdNetworkBehaviour behaviour);
    static AdNetworkBehaviour Behaviour();
    // `onComplete` runs on the SDK's thread once the SDK is up.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static std::size_t ReleaseHeldAnswers();
    static std::size_t HeldAnswers();
    static std::size_t Loads();
    static void Reset();
};

}  // namespace sdk
