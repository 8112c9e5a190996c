#include "app/ui/HudReader.h"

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
        if (p.feed.shown) m.feed = ButtonOf(p.feed, p.feedAnimating ? 1.0f : 0.0f);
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
            if (o.fill || !o.text.empty()) m.others.push_back(std::move(o));
        }
    }
    if (view.speaker) {
        m.speaker = HudModel::Speaker{view.speaker->line, view.speaker->animation, ButtonOf(view.speaker->background)};
        m.speaker->background.interactable = true;
    }
    return m;
}

}  // namespace app::ui
