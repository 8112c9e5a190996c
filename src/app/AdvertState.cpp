/*
 * Copies the advert and banner state held by sdk::AdScreen into plain view structs, and turns
 * those into JSON members for the scene. Nothing is cached here: each read asks AdScreen again, so
 * a view is a snapshot of that moment. A close press goes the other way, straight to AdScreen.
 */
#include "app/AdvertState.h"

#include <fmt/format.h>

#include "sdk/AdScreen.h"
#include "sdk/JsonQuote.h"

namespace app {

AdvertView ReadAdvert() {
    AdvertView view;
    auto advert = sdk::AdScreen::Current();
    if (!advert) return view;
    view.shown = true;
    view.kind = std::string(sdk::AdFormatName(advert->format));
    view.network = advert->network;
    view.secondsLeft = advert->secondsLeft;
    view.headline = advert->card.headline;
    view.text = advert->card.body;
    view.closeButton = advert->closeButtonId;
    return view;
}

BannerView ReadBanner() {
    BannerView view;
    auto banner = sdk::AdScreen::Banner();
    // A hidden banner reads the same as no banner: the default view, with empty strings.
    if (!banner || !banner->shown) return view;
    view.shown = true;
    view.network = banner->network;
    view.headline = banner->card.headline;
    return view;
}

std::string AdvertJsonMembers() {
    const AdvertView advert = ReadAdvert();
    std::string out = fmt::format(",\"advert\":{{\"shown\":{}", advert.shown);
    if (advert.shown)
        out += fmt::format(",\"kind\":{},\"network\":{},\"seconds_left\":{:.2f},\"headline\":{},\"text\":{},\"close_button\":{}",
                           sdk::JsonQuote(advert.kind), sdk::JsonQuote(advert.network), advert.secondsLeft,
                           sdk::JsonQuote(advert.headline), sdk::JsonQuote(advert.text), advert.closeButton);
    const BannerView banner = ReadBanner();
    // The advert object is still open, so its closing brace comes first (fmt prints a doubled
    // brace as one). With nothing up the result is
    // ,"advert":{"shown":false},"banner":{"shown":false}.
    out += fmt::format("}},\"banner\":{{\"shown\":{}", banner.shown);
    if (banner.shown)
        out += fmt::format(",\"network\":{},\"headline\":{}", sdk::JsonQuote(banner.network),
                           sdk::JsonQuote(banner.headline));
    out += "}";
    return out;
}

bool PressAdvertClose() { return sdk::AdScreen::PressClose(); }

}  // namespace app
