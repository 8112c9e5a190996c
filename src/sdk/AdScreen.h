#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "sdk/AdNetworkBehaviour.h"

namespace sdk {

// What the ad network stand-ins put over the game, as a real network draws its own advert over the app:
// at most one full-screen advert and one banner strip.
//
// The full-screen advert is a scene object at the root, named "AdvertCard", covering the whole screen
// (engine::ScreenCover: game time stands still and no other button can be pressed). It shows one card of
// the game's own house adverts (UseCards): a headline and a line of text, never a third party's advert.
// Its child "AdvertCloseButton" carries the one engine::Button that closes it; a front-end draws the card
// from Current() and presses that button by object id (closeButtonId). Left alone, the advert closes by
// itself after its seconds have passed, counted in unscaled time. Narration: "Advert: interstitial shown
// (AppLovin)" when it comes up, "Advert closed." when it goes.
//
// The banner is a strip along the bottom edge of the screen, over the game, carrying the same cards'
// headlines; it takes no presses. Narration: "Banner shown." and "Banner hidden.".
//
// Main thread only.
class AdScreen {
public:
    struct Card {
        std::string headline;
        std::string body;
    };
    struct FullScreenAdvert {
        AdFormat format = AdFormat::Interstitial;
        std::string network;      // "AppLovin", "AdMob", "Audience Network"
        double seconds = 0.0;     // how long it stays when left alone
        double secondsLeft = 0.0;
        Card card;
        engine::ObjectId layerId = 0;
        engine::ObjectId closeButtonId = 0;
    };
    struct BannerStrip {
        std::string network;
        std::string adUnitId;
        bool shown = false;
        Card card;
    };

    // The house adverts shown in turn; without any, a plain card.
    static void UseCards(std::vector<Card> cards);

    // Called once when the advert goes: with true when it stayed its full time, false when it was closed
    // early (the close button, or another advert taking its place).
    using ClosedHandler = std::function<void(bool watchedToEnd)>;
    static void ShowFullScreen(AdFormat format, std::string network, double seconds, ClosedHandler onClosed);
    // Presses the close button; false when no advert is up.
    static bool PressClose();
    static std::optional<FullScreenAdvert> Current();

    // A banner created by a network, shown or hidden. Creating it again for the same network keeps it.
    static void SetBanner(const std::string& network, const std::string& adUnitId, bool shown);
    static std::optional<BannerStrip> Banner();

    // Takes everything off the screen without telling anyone. Also runs on a process-state reset.
    static void Reset();
};

}  // namespace sdk
