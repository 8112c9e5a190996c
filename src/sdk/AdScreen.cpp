/*
 * Keeps one full-screen advert and one banner strip in a single static state, and builds the
 * advert from scene objects. ShowFullScreen creates the card, stores the handler and covers the
 * screen; the timer running out, the close button or a following advert then leads to Close, which
 * undoes this and calls the handler. The state has no lock, so the calls must stay on one thread.
 */
#include "sdk/AdScreen.h"

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Narration.h"
#include "engine/ProcessState.h"
#include "engine/Ref.h"
#include "engine/ScreenCover.h"
#include "engine/Time.h"

namespace sdk {
namespace {

// Declared early because the timer calls it, while its body needs ScreenState, which in turn
// refers to the timer.
void Close(bool watchedToEnd);

// Counts the advert's seconds on the card itself, in unscaled time, since the game's time is stopped.
class AdvertTimer : public engine::Component {
public:
    double seconds = 0.0;
    double elapsed = 0.0;
    void Update() override {
        elapsed += engine::Time::unscaledDeltaTime;
        if (elapsed + engine::Time::kDueSlack >= seconds) Close(true);
    }
};

struct ScreenState {
    std::vector<AdScreen::Card> cards;
    std::size_t nextCard = 0;
    std::optional<AdScreen::FullScreenAdvert> advert;
    engine::Ref<AdvertTimer> timer;
    AdScreen::ClosedHandler onClosed;
    std::optional<AdScreen::BannerStrip> banner;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

engine::ResetHook resetScreen([] { AdScreen::Reset(); }, engine::ResetPhase::Services);

AdScreen::Card NextCard() {
    auto& s = S();
    if (s.cards.empty()) return {"Advert", ""};
    AdScreen::Card card = s.cards[s.nextCard % s.cards.size()];
    // Wraps round, so three cards come up as 0, 1, 2 and 0 again; banner and full-screen adverts
    // draw from the same turn.
    s.nextCard = (s.nextCard + 1) % s.cards.size();
    return card;
}

// Returns at once without an advert up, so a second close cannot report twice. The handler is
// moved out and the state emptied before it is called, because it may show another advert, whose
// state would otherwise be wiped.
void Close(bool watchedToEnd) {
    auto& s = S();
    if (!s.advert) return;
    if (engine::GameObject* layer = engine::Engine::Instance().Find(s.advert->layerId)) engine::Destroy(layer);
    s.advert.reset();
    s.timer = {};
    engine::ScreenCover::Uncover();
    auto onClosed = std::move(s.onClosed);
    s.onClosed = nullptr;
    engine::Narration::Say("Advert closed.");
    if (onClosed) onClosed(watchedToEnd);
}

}  // namespace

void AdScreen::UseCards(std::vector<Card> cards) {
    S().cards = std::move(cards);
    S().nextCard = 0;
}

void AdScreen::ShowFullScreen(AdFormat format, std::string network, double seconds, ClosedHandler onClosed) {
    // An advert still up is closed first, and its handler hears false before the new card is
    // built.
    Close(false);
    auto& s = S();
    engine::GameObject* layer = engine::GameObject::Create("AdvertCard");
    auto* timer = layer->AddComponent<AdvertTimer>();
    timer->seconds = seconds;
    engine::GameObject* closeButton = engine::GameObject::Create("AdvertCloseButton", layer);
    closeButton->AddComponent<engine::Button>()->AddListener([] { Close(false); });

    FullScreenAdvert advert;
    advert.format = format;
    advert.network = std::move(network);
    advert.seconds = seconds;
    advert.secondsLeft = seconds;
    advert.card = NextCard();
    advert.layerId = layer->id();
    advert.closeButtonId = closeButton->id();
    // Reads the name from `advert`, as `network` has been moved into it, and must run before
    // `advert` is moved in turn.
    engine::Narration::Say(fmt::format("Advert: {} shown ({})", AdFormatName(format), advert.network));
    s.advert = std::move(advert);
    s.timer = timer;
    s.onClosed = std::move(onClosed);
    engine::ScreenCover::Cover(*layer);
}

bool AdScreen::PressClose() {
    if (!S().advert) return false;
    engine::GameObject* button = engine::Engine::Instance().Find(S().advert->closeButtonId);
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    return b && b->Click();
}

std::optional<AdScreen::FullScreenAdvert> AdScreen::Current() {
    auto& s = S();
    if (!s.advert) return std::nullopt;
    FullScreenAdvert advert = *s.advert;
    // Worked out from the timer at each call: 5 seconds with 1.5 elapsed leave 3.5, and an overrun
    // gives 0, not a negative number.
    if (AdvertTimer* timer = s.timer.get()) advert.secondsLeft = std::max(0.0, timer->seconds - timer->elapsed);
    return advert;
}

void AdScreen::SetBanner(const std::string& network, const std::string& adUnitId, bool shown) {
    auto& s = S();
    const bool wasShown = s.banner && s.banner->shown;
    // The card is drawn once, at creation; later calls replace the network and unit id but keep
    // the card.
    if (!s.banner) s.banner = BannerStrip{network, adUnitId, false, NextCard()};
    s.banner->network = network;
    s.banner->adUnitId = adUnitId;
    s.banner->shown = shown;
    if (shown && !wasShown) engine::Narration::Say("Banner shown.");
    if (!shown && wasShown) engine::Narration::Say("Banner hidden.");
}

std::optional<AdScreen::BannerStrip> AdScreen::Banner() { return S().banner; }

void AdScreen::Reset() {
    auto& s = S();
    if (s.advert) engine::ScreenCover::Uncover();
    s = ScreenState{};
}

}  // namespace sdk
