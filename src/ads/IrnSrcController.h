/*
 * Plays an ad network that never has an advert: initialisation succeeds, loads fail and shows
 * close unrewarded, so the mediation can walk past its keys like those of other networks. A load
 * callback runs before the load method returns, so VideoAdsManager has already moved its search
 * index on by then.
 */
#pragma once
#include <string>

#include "ads/IAds.h"
#include "engine/Component.h"

// The ironSource placeholder: it holds no advert and answers every call at once, inside the call.
class IrnSrcController : public engine::Component, public IAds {
public:
    static IrnSrcController* Instance;
    static IrnSrcController* GetInstance() { return Instance; }

    void Awake() override;
    void OnDestroy() override;

    void Init(AdInitCallback initCallback) override {
        if (initCallback) initCallback(true);
    }
    void InitRewardedAd() override {}
    void LoadRewardedAd(const std::string&, AdLoadCallback adLoadCallback) override {
        if (adLoadCallback) adLoadCallback(false);
    }
    bool IsRewardedAdAvailable() override { return false; }
    void ShowRewardedAd(RewardedCloseCallback closeCallback) override {
        // ShowVideoAds checks availability first, so only a caller that skips that check gets this
        // answer.
        if (closeCallback) closeCallback(false);
    }
    void InitInterstitialAd() override {}
    void LoadInterstitialAd(const std::string&, AdLoadCallback adLoadCallback) override {
        if (adLoadCallback) adLoadCallback(false);
    }
    bool IsInterstitialAdAvailable() override { return false; }
    void ShowIterstitialAd(InterstitialCloseCallback closeCallback) override {
        if (closeCallback) closeCallback();
    }
    // Nothing it answers was ever on screen.
    bool RewardedShowFailed() const override { return true; }
    // Keeps a close answered here from being counted as a shown advert.
    bool InterstitialShowFailed() const override { return true; }
};
