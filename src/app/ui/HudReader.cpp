/*
 * Builds a fresh HudModel from one SceneView in a single top-down pass and keeps nothing between
 * calls. A loading view ends the pass at once, so a loading model carries the progress and its
 * text and nothing else. Otherwise the play screen, or a plain list of panels when there is
 * neither a play screen nor a speaker, is filled in first. The speaker, the advert card and the
 * banner are then added on top, the last two from the advert state and not from the view.
 */
#include "app/ui/HudReader.h"

#include <cmath>

#include "app/AdvertState.h"

namespace app::ui {
namespace {

HudButton ButtonOf(const ButtonView& b, float pulse = 0.0f) {
    HudButton out;
    out.id = b.id;
    out.text = b.text;
    out.interactable = b.interactable;
    out.pulse = pulse;
    return out;
}

}  // namespace

HudModel HudReader::Read(const SceneView& view) {
    HudModel m;
    if (view.loading) {
        m.loading = HudModel::Loading{view.loading->progress, view.loading->text};
        return m;
    }
    if (view.parenting) {
        const ParentingView& p = *view.parenting;
        m.months.assign(p.months.begin(), p.months.end());
        m.age = p.age;
        if (p.parametersShown)
            for (const BarView& bar : p.bars) m.bars.push_back({bar.text, bar.fill, bar.colour});
        // The pulse is a switch, 1 while the feed animation runs and 0 otherwise.
        if (p.feed.shown) m.feed = ButtonOf(p.feed, p.feedAnimating ? 1.0f : 0.0f);
        // Without an id a tap could not be reported back, so an egg area that has none is left out
        // even when shown.
        if (p.eggTap.shown && p.eggTap.id) m.eggTap = ButtonOf(p.eggTap);
        if (p.questionShown) {
            HudModel::Question q;
            q.text = p.question;
            for (const ButtonView& a : p.answers)
                if (a.shown) q.answers.push_back(ButtonOf(a));
            m.question = std::move(q);
        }
        m.eggTutorial = p.tutorialEggShown;
        if (p.tutorialHand) m.hand = p.tutorialHandTarget == "egg" ? HudModel::HandTarget::Egg : HudModel::HandTarget::Feed;
    } else if (!view.speaker) {
        // A panel with no play screen of its own (still being built): its texts, bars and buttons in a list.
        for (const auto& p : view.panels) m.panelTitle += (m.panelTitle.empty() ? "" : ", ") + p;
        for (const auto& e : view.ui) {
            HudModel::Other o;
            o.text = e.text ? *e.text : std::string();
            o.fill = e.fill;
            // Entries with neither a fill nor a text would make blank rows, so they are dropped.
            if (o.fill || !o.text.empty()) m.others.push_back(std::move(o));
        }
    }
    if (view.speaker) {
        m.speaker = HudModel::Speaker{view.speaker->line, view.speaker->animation, ButtonOf(view.speaker->background)};
        // Overrides what ButtonOf copied, so the speaker's background takes taps whatever the view
        // says.
        m.speaker->background.interactable = true;
    }
    // The advertising networks' read-out: the full-screen advert covers everything, the banner runs along
    // the bottom.
    if (const AdvertView advert = ReadAdvert(); advert.shown) {
        HudModel::Advert a;
        a.title = advert.headline;
        a.body = advert.text;
        // Rounds up and stops at zero: 4.2 seconds left reads as 5 s, and -0.3 reads as 0 s.
        a.corner = advert.network + " \u00b7 " + std::to_string(static_cast<int>(std::ceil(std::max(advert.secondsLeft, 0.0)))) + " s";
        a.close.id = advert.closeButton;
        a.close.text = "\u00d7";
        a.close.interactable = true;
        m.card = std::move(a);
    }
    if (const BannerView banner = ReadBanner(); banner.shown) m.banner = banner.network + ": " + banner.headline;
    return m;
}

}  // namespace app::ui
