#pragma once
#include <functional>
#include <string>

// Callback kinds of the ad layer.
using AdLoadCallback = std::function<void(bool loaded)>;
using RewardedCloseCallback = std::function<void(bool rewarded)>;
using InterstitialCloseCallback = std::function<void()>;
using AdInitCallback = std::function<void(bool success)>;

// What every ad network adapter offers. What callers rely on: a load callback is called once per load with
// its outcome; a close callback once when a shown advert goes away (also when it fails to show, where the
// network reports that); a show with no ready advert does nothing and calls nothing back (ironSource's
// placeholder answers at once instead); availability can be asked at any time. A new load or show replaces
// the stored callback of its kind: the newest caller is the one told.
class IAds {
public:
    virtual ~IAds() = default;
    virtual void Init(AdInitCallback initCallback) = 0;
    virtual void InitRewardedAd() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) = 0;
    virtual bool IsRewardedAdAvailable() = 0;
    virtual void ShowRewardedAd(RewardedCloseCallback closeCallback) = 0;
    virtual void InitInterstitialAd() = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, AdLoadCallback adLoadCallback) = 0;
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual void ShowIterstitialAd(InterstitialCloseCallback closeCallback) = 0;

    // Whether the close just reported for that kind was a failure to show rather than an advert that was on
    // screen: whoever counts shown adverts asks, so an advert that never showed is not counted.
    virtual bool RewardedShowFailed() const { return false; }
    virtual bool InterstitialShowFailed() const { return false; }
};
