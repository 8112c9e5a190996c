#pragma once
#include <cstdint>
#include <string>

namespace app {

// What the ad networks have put on screen, read out for both front-ends.
//
// The full-screen advert covers the whole screen: draw a card with `headline` (large) and `text`, the
// network's name small in a corner, the seconds left, and one close button ("×" in the top right corner)
// that is the engine::Button on object `closeButton`; pressing it closes the advert. While it is up the
// game's time stands still and no other button takes a press (engine::ScreenCover), so a front-end needs no
// rule of its own for that.
//
// The banner is a strip along the bottom edge, the full width of the screen, over the game, with the
// network's name and `headline`; it takes no presses.
struct AdvertView {
    bool shown = false;
    std::string kind;     // "interstitial" or "rewarded"
    std::string network;  // "AppLovin", "AdMob", "Audience Network"
    double secondsLeft = 0.0;
    std::string headline;
    std::string text;
    std::uint64_t closeButton = 0;  // object id
};

struct BannerView {
    bool shown = false;
    std::string network;
    std::string headline;
};

AdvertView ReadAdvert();
BannerView ReadBanner();

// The two members the scene's JSON carries for them, with a leading comma:
// ,"advert":{"shown":true,"kind":"interstitial","network":"AppLovin","seconds_left":4.5,...},"banner":{"shown":true}
std::string AdvertJsonMembers();

// Presses the advert's close button, as text mode's `close` does; false when no advert is up.
bool PressAdvertClose();

}  // namespace app
