#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "sdk/AdNetworkBehaviour.h"

namespace sdk {

// The AppLovin MAX SDK as the game calls it: an SDK key, initialisation, rewarded adverts and interstitials
// loaded, asked and shown by ad unit id, and a banner. The stand-in works on its own thread and delivers
// every report on the main thread, at the start of a frame, as the real SDK's plugin does; a report
// nobody subscribed to is dropped. Every report carries the ad unit id it is about.
class AppLovinMax {
public:
    struct RewardedReports {
        std::function<void(const std::string& adUnitId)> loaded;
        std::function<void(const std::string& adUnitId, int errorCode)> loadFailed;
        std::function<void(const std::string& adUnitId, int errorCode)> displayFailed;
        std::function<void(const std::string& adUnitId)> displayed;
        std::function<void(const std::string& adUnitId)> clicked;
        std::function<void(const std::string& adUnitId)> hidden;
        std::function<void(const std::string& adUnitId, const std::string& label, int amount)> rewardReceived;
    };
    struct InterstitialReports {
        std::function<void(const std::string& adUnitId)> loaded;
        std::function<void(const std::string& adUnitId, int errorCode)> loadFailed;
        std::function<void(const std::string& adUnitId, int errorCode)> displayFailed;
        std::function<void(const std::string& adUnitId)> hidden;
    };
    enum class BannerPosition { BottomCenter };

    // Error codes of the reports.
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorDisplayFailed = -23;

    static constexpr const char* kNetworkName = "AppLovin";

    static void Configure(AdNetworkBehaviour behaviour);
    static AdNetworkBehaviour Behaviour();

    // The key is kept in memory only: the stand-in never writes it anywhere.
    static void SetSdkKey(const std::string& sdkKey);
    static bool HasSdkKey();
    static void SubscribeSdkInitialized(std::function<void()> report);
    // Initialises without a list of ad units; the initialised report follows on the main thread.
    static void InitializeSdk();
    static bool IsInitialized();

    static void SubscribeRewardedReports(RewardedReports reports);
    static void SubscribeInterstitialReports(InterstitialReports reports);

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId);
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId);

    // The banner appears once its first advert has loaded, and stays unless hidden.
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    // Banners created since the last reset (tests).
    static std::size_t BannersCreated();

    static std::size_t ReleaseHeldAnswers();
    static std::size_t HeldAnswers();
    static std::size_t Loads();
    // Back to a fresh SDK: no key, not initialised, nothing subscribed, default behaviour. Also runs on a
    // process-state reset.
    static void Reset();
};

}  // namespace sdk
