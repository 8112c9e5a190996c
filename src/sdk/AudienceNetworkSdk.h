#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "sdk/AdNetworkBehaviour.h"

namespace sdk {

// The Facebook Audience Network SDK as the game calls it: rewarded video and interstitial ad objects for a
// placement id, registered with a scene object, loaded, shown and disposed. It needs no initialisation.
// Every report comes on the SDK's own thread: whoever subscribes takes it to the main thread before touching
// the game. Set the reports before LoadAd; a disposed object reports nothing more and shows nothing.
class AudienceNetworkSdk {
public:
    static constexpr const char* kNetworkName = "Audience Network";

    class RewardedVideoAd {
    public:
        explicit RewardedVideoAd(std::string placementId);
        const std::string& PlacementId() const { return placementId_; }
        std::function<void()> RewardedVideoAdDidLoad;
        std::function<void(const std::string& error)> RewardedVideoAdDidFailWithError;
        std::function<void()> RewardedVideoAdDidClose;
        std::function<void()> RewardedVideoAdComplete;
        void Register(const engine::GameObject& owner);
        void LoadAd();
        bool IsValid() const;
        bool Show();
        void Dispose();

    private:
        struct Impl;
        std::string placementId_;
        std::shared_ptr<Impl> impl_;
    };

    class InterstitialAd {
    public:
        explicit InterstitialAd(std::string placementId);
        const std::string& PlacementId() const { return placementId_; }
        std::function<void()> InterstitialAdDidLoad;
        std::function<void(const std::string& error)> InterstitialAdDidFailWithError;
        std::function<void()> InterstitialAdDidClose;
        void Register(const engine::GameObject& owner);
        void LoadAd();
        bool IsValid() const;
        bool Show();
        void Dispose();

    private:
        struct Impl;
        std::string placementId_;
        std::shared_ptr<Impl> impl_;
    };

    static void Configure(AdNetworkBehaviour behaviour);
    static AdNetworkBehaviour Behaviour();
    static std::size_t ReleaseHeldAnswers();
    static std::size_t HeldAnswers();
    static std::size_t Loads();
    static void Reset();
};

}  // namespace sdk
