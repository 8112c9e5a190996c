/*
 * Turns a HudModel into an ordered list of boxes in drawable pixels. Positions are written in
 * design units and scaled into a centred portrait frame, except for those that follow something
 * drawn in the scene or cover the whole window, which are in pixels from the start. The order of
 * the list carries meaning: a later box lies above an earlier one, and the hit test searches from
 * the end. No state is kept between calls, so the same model, size and text measure give the same
 * layout.
 */
#include "app/ui/HudLayout.h"

#include <algorithm>

namespace app::ui {
namespace {

constexpr float kDesignWidth = 1080.0f, kDesignHeight = 1920.0f;

const glm::vec4 kPanel{0.1f, 0.12f, 0.2f, 0.72f};
const glm::vec4 kPill{0.98f, 0.96f, 0.9f, 0.92f};
const glm::vec4 kInk{0.18f, 0.14f, 0.12f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kButton{0.98f, 0.62f, 0.18f, 1.0f};
const glm::vec4 kAnswer{0.3f, 0.62f, 0.95f, 1.0f};
const glm::vec4 kDisabled{0.55f, 0.55f, 0.6f, 1.0f};

// Appends boxes to the caller's list while converting design units to pixels. It holds references
// to the list and the text measure, so both must outlive it.
class Builder {
public:
    Builder(int w, int h, const TextMeasure& measure, std::vector<HudBox>& out)
        : frame_(HudLayout::Frame(w, h)), scale_(frame_.w / kDesignWidth), measure_(measure), out_(out) {}

    // Converts design units to pixels, including the frame's offset. In a 1080 by 2400 drawable
    // the scale is 1 and the frame starts at y = 240, so design y 100 lands at 340.
    Rect At(float x, float y, float w, float h) const {
        return {frame_.x + x * scale_, frame_.y + y * scale_, w * scale_, h * scale_};
    }
    float scale() const { return scale_; }

    // Takes a rectangle already in pixels but a radius in design units. The returned reference
    // points into the list and may dangle after the next Add, so callers finish with it before
    // adding another box.
    HudBox& Add(HudBox::Kind kind, const std::string& role, const Rect& r, const glm::vec4& color, float radius) {
        HudBox b;
        b.kind = kind;
        b.role = role;
        b.rect = r;
        b.color = color;
        b.radius = radius * scale_;
        out_.push_back(std::move(b));
        return out_.back();
    }

    // A text centred in its box, at the largest size up to `px` design units that fits.
    HudBox& Text(const std::string& role, const Rect& r, const std::string& text, float px, const glm::vec4& color) {
        HudBox& b = Add(HudBox::Kind::Text, role, r, color, 0);
        b.text = text;
        b.textColor = color;
        b.fontPx = Fit(text, px * scale_, r);
        return b;
    }

    HudBox& Button(const std::string& role, const Rect& r, const HudButton& button, float px, const glm::vec4& color,
                   float radius) {
        // A full pulse enlarges the box by 12 percent, 6 percent on each side, so it grows about
        // its centre.
        const float grow = 1.0f + 0.12f * button.pulse;
        Rect drawn = r;
        drawn.x -= r.w * (grow - 1) / 2;
        drawn.y -= r.h * (grow - 1) / 2;
        drawn.w *= grow;
        drawn.h *= grow;
        HudBox& b = Add(HudBox::Kind::Button, role, Clamp(drawn), button.interactable ? color : kDisabled, radius);
        b.button = button;
        // Depends on the id alone: a greyed button still takes the hit, and its interactable flag
        // travels along in `button`.
        b.pressable = button.id != 0;
        b.text = button.text;
        b.textColor = kWhite;
        const float pad = 0.08f * std::min(r.w, r.h);
        // Fitted to the resting rectangle, not the grown one, so the text keeps its size while the
        // button pulses.
        b.fontPx = Fit(button.text, px * scale_, {r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad});
        return b;
    }

    // Shrinks the font in steps of 8 percent until the wrapped text fits, so 64 tries 58.9, then
    // 54.2. It stops at 6 pixels even if the text is still too large, which bounds the loop, and a
    // smaller starting size is raised to 6. Empty text is not measured.
    float Fit(const std::string& text, float px, const Rect& r) const {
        if (text.empty()) return px;
        while (px > 6.0f) {
            const glm::vec2 size = measure_(text, px, r.w);
            if (size.x <= r.w && size.y <= r.h) break;
            px *= 0.92f;
        }
        return std::max(px, 6.0f);
    }

    // Keeps a box that grows (a pulsing button) inside the window.
    Rect Clamp(Rect r) const {
        // The box is moved, not shrunk.
        r.x = std::max(r.x, 0.0f);
        r.y = std::max(r.y, 0.0f);
        return r;
    }

private:
    Rect frame_;
    float scale_;
    const TextMeasure& measure_;
    std::vector<HudBox>& out_;
};

void Loading(Builder& b, const HudModel::Loading& loading, int w, int h) {
    // Uses the window's size rather than the frame's, so the margins beside the frame are dimmed
    // too.
    b.Add(HudBox::Kind::Dim, "loading_backdrop", {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.08f, 0.1f, 0.2f, 0.82f}, 0);
    b.Text("title", b.At(60, 520, 960, 180), "Hatchling Yard", 120, {1.0f, 0.93f, 0.7f, 1.0f});
    b.Add(HudBox::Kind::Picture, "loading_egg", b.At(440, 760, 200, 220), kWhite, 0).text = "egg";
    b.Add(HudBox::Kind::Panel, "loading_track", b.At(160, 1060, 760, 56), {0.08f, 0.09f, 0.14f, 0.9f}, 28);
    // Inset by 8 units on every side of the track, with the radius reduced by the same 8 so the
    // curves stay parallel.
    HudBox& bar = b.Add(HudBox::Kind::Bar, "loading_bar", b.At(168, 1068, 744, 40), {0.98f, 0.7f, 0.25f, 1.0f}, 20);
    bar.fill = std::clamp(loading.progress, 0.0f, 1.0f);
    b.Text("loading_text", b.At(80, 1150, 920, 120), loading.text, 48, {0.85f, 0.88f, 0.95f, 1.0f});
}

}  // namespace

Rect HudLayout::Frame(int w, int h) {
    // The tighter dimension decides the scale. At 1920 by 1080 it is min(1.78, 0.5625), giving a
    // frame 607.5 wide that starts at x = 656.25.
    const float scale = std::min(w / kDesignWidth, h / kDesignHeight);
    const float fw = kDesignWidth * scale, fh = kDesignHeight * scale;
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

// Searches backwards because later boxes lie on top. Boxes that are not pressable are passed
// through, so a tap on a button's decoration reaches the button below. The result points into
// `boxes` and lasts only as long as that list is unchanged.
const HudBox* HudLayout::Hit(const std::vector<HudBox>& boxes, float x, float y) {
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->pressable && it->rect.Contains(x, y)) return &*it;
    return nullptr;
}

// Builds the list from back to front, so moving a block changes both what covers what and which
// button wins a tap. While loading, only the loading screen is returned and nothing can be
// pressed.
std::vector<HudBox> HudLayout::Compute(const HudModel& m, int w, int h, const TextMeasure& measure) {
    std::vector<HudBox> out;
    Builder b(w, h, measure, out);
    if (m.loading) {
        Loading(b, *m.loading, w, h);
        return out;
    }
    // In design units: the lower boxes subtract this to make room for the banner.
    const float bannerHeight = m.banner ? 150.0f : 0.0f;

    // The egg's tap area is where the egg is drawn; it goes first so every other button lies above it.
    if (m.eggTap) {
        Rect r = b.At(290, 700, 500, 700);
        if (m.eggOnScreen.x >= 0) {
            const float side = 420 * b.scale();
            // The egg's position is already in pixels, so only the size is scaled. The area
            // reaches 0.7 of a side above that point and 0.4 below it.
            r = {m.eggOnScreen.x - side / 2, m.eggOnScreen.y - side * 0.7f, side, side * 1.1f};
            // The inner max keeps the upper limit from going below zero when the window is
            // narrower than the box, since std::clamp needs ordered limits.
            r.x = std::clamp(r.x, 0.0f, std::max(0.0f, w - r.w));
            r.y = std::clamp(r.y, 0.0f, std::max(0.0f, h - r.h));
        }
        HudBox& tap = b.Add(HudBox::Kind::Button, "egg", r, {0, 0, 0, 0}, 0);
        tap.button = *m.eggTap;
        tap.pressable = m.eggTap->id != 0;
    }

    // Expects previous, current and next; with another count the row is left out.
    if (m.months.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            const bool current = i == 1;
            const Rect r = current ? b.At(370, 40, 340, 110) : b.At(i == 0 ? 60.0f : 750.0f, 55, 270, 80);
            b.Add(HudBox::Kind::Panel, "month" + std::to_string(i) + "_pill", r,
                  current ? glm::vec4(0.98f, 0.75f, 0.3f, 0.96f) : kPill * glm::vec4(1, 1, 1, 0.8f), current ? 55 : 40);
            const float pad = 12 * b.scale();
            b.Text("month" + std::to_string(i), {r.x + pad, r.y + pad / 2, r.w - 2 * pad, r.h - pad}, m.months[i],
                   current ? 56 : 42, kInk);
        }
    }
    if (!m.age.empty()) {
        const Rect r = b.At(290, 170, 500, 76);
        b.Add(HudBox::Kind::Panel, "age_pill", r, kPanel, 38);
        b.Text("age", b.At(310, 176, 460, 64), m.age, 44, kWhite);
    }
    if (!m.bars.empty()) {
        static const char* icons[] = {"\u2665", "\u271A", "\u2605"};
        static const glm::vec4 iconColours[] = {{0.95f, 0.3f, 0.4f, 1}, {0.35f, 0.8f, 0.4f, 1}, {0.35f, 0.6f, 0.98f, 1}};
        const float top = 270;
        b.Add(HudBox::Kind::Panel, "bars_panel", b.At(40, top, 1000, 40 + 96.0f * m.bars.size()), kPanel, 36);
        for (std::size_t i = 0; i < m.bars.size(); ++i) {
            const float y = top + 20 + 96.0f * i;
            const std::string n = std::to_string(i);
            b.Add(HudBox::Kind::Panel, "bar" + n + "_icon", b.At(66, y + 6, 72, 72), kWhite, 36);
            // The three icons repeat from the fourth bar on.
            b.Text("bar" + n + "_icon_text", b.At(70, y + 10, 64, 64), icons[i % 3], 48, iconColours[i % 3]);
            b.Add(HudBox::Kind::Panel, "bar" + n + "_track", b.At(160, y + 18, 680, 48), {0.05f, 0.05f, 0.08f, 0.85f}, 24);
            HudBox& bar = b.Add(HudBox::Kind::Bar, "bar" + n, b.At(166, y + 24, 668, 36), m.bars[i].color, 18);
            bar.fill = std::clamp(m.bars[i].fill, 0.0f, 1.0f);
            b.Text("bar" + n + "_text", b.At(850, y + 8, 170, 70), m.bars[i].text, 46, kWhite);
        }
    }
    if (!m.captions.empty()) {
        const std::size_t shown = std::min<std::size_t>(m.captions.size(), 2);
        // Captions sit under the bars, or under the age while there are no bars.
        const float top = m.bars.empty() ? 270.0f : 300.0f + 96.0f * m.bars.size();
        for (std::size_t i = 0; i < shown; ++i) {
            // Picks the last two, the newest at the bottom: of five captions, indexes 3 and 4.
            const std::string& line = m.captions[m.captions.size() - shown + i];
            const Rect r = b.At(140, top + 76.0f * i, 800, 66);
            b.Add(HudBox::Kind::Panel, "caption" + std::to_string(i) + "_pill", r, {0, 0, 0, 0.35f}, 26);
            b.Text("caption" + std::to_string(i), b.At(160, top + 4 + 76.0f * i, 760, 58), line, 32, kWhite);
        }
    }
    if (m.eggTutorial) {
        b.Add(HudBox::Kind::Panel, "egg_tutorial", b.At(240, 1480 - bannerHeight, 600, 150), {1.0f, 0.98f, 0.9f, 0.95f}, 60);
        b.Text("egg_tutorial_text", b.At(270, 1500 - bannerHeight, 540, 110), "Tap the egg to help it hatch!", 48, kInk);
    }
    // With a banner the button spans 1470 to 1750, clear of the banner's top at 1770.
    Rect feedRect = b.At(400, 1620 - bannerHeight, 280, 280);
    if (m.feed) b.Button("feed", feedRect, *m.feed, 64, kButton, 140);
    if (m.question) {
        const float top = 1010 - bannerHeight;
        b.Add(HudBox::Kind::Panel, "question_panel", b.At(30, top, 1020, 880), {0.99f, 0.96f, 0.88f, 0.97f}, 48);
        b.Text("question", b.At(70, top + 30, 940, 260), m.question->text, 54, kInk);
        // Three answers are the limit of the panel: a fourth would start 860 units down and run
        // past its height of 880.
        for (std::size_t i = 0; i < m.question->answers.size() && i < 3; ++i)
            b.Button("answer" + std::to_string(i), b.At(70, top + 320 + 180.0f * i, 940, 156), m.question->answers[i], 44,
                     kAnswer, 40);
    }
    if (m.hand != HudModel::HandTarget::None) {
        Rect r;
        if (m.hand == HudModel::HandTarget::Feed) {
            // Overlaps the feed button's upper right corner and moves up with it when there is a
            // banner.
            r = b.At(620, 1480 - bannerHeight, 170, 210);
        } else if (m.eggOnScreen.x >= 0) {
            const float s = b.scale();
            r = {m.eggOnScreen.x + 40 * s, m.eggOnScreen.y - 20 * s, 170 * s, 210 * s};
        } else {
            r = b.At(600, 1000, 170, 210);
        }
        // The egg can be near the window's border, so the hand is pulled back into view.
        r.x = std::clamp(r.x, 0.0f, std::max(0.0f, w - r.w));
        r.y = std::clamp(r.y, 0.0f, std::max(0.0f, h - r.h));
        b.Add(HudBox::Kind::Picture, "hand", r, kWhite, 0).text = "hand";
    }
    if (m.speaker) {
        b.Add(HudBox::Kind::Dim, "speaker_dim", {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0, 0, 0.35f}, 0);
        // An invisible button over the whole window. Coming after the boxes above, it takes their
        // taps when it has an id; the bubble and figure added later are not pressable, so taps on
        // them reach it too.
        HudBox& tap = b.Add(HudBox::Kind::Button, "speaker", {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0, 0, 0}, 0);
        tap.button = m.speaker->background;
        tap.pressable = m.speaker->background.id != 0;
        b.Add(HudBox::Kind::Panel, "speaker_bubble", b.At(330, 1150, 710, 420), {1.0f, 0.99f, 0.95f, 0.98f}, 50);
        b.Text("speaker_text", b.At(370, 1180, 630, 290), m.speaker->text, 54, kInk);
        b.Text("speaker_hint", b.At(370, 1480, 630, 70), "Tap to continue", 34, {0.45f, 0.4f, 0.38f, 1.0f});
        HudBox& figure = b.Add(HudBox::Kind::Picture, "speaker_figure", b.At(20, 1300, 360, 560), kWhite, 0);
        figure.text = "speaker:" + m.speaker->animation;
    }
    for (std::size_t i = 0; i < m.labels.size(); ++i) {
        const float lw = 300 * b.scale(), lh = 56 * b.scale();
        // Centred on the label's point, which is in drawable pixels.
        Rect r{m.labels[i].at.x - lw / 2, m.labels[i].at.y - lh / 2, lw, lh};
        r.x = std::clamp(r.x, 0.0f, std::max(0.0f, w - r.w));
        r.y = std::clamp(r.y, 0.0f, std::max(0.0f, h - r.h));
        b.Text("label" + std::to_string(i), r, m.labels[i].text, 34, kWhite);
    }
    if (!m.others.empty()) {
        float y = 1000;
        if (!m.panelTitle.empty()) {
            b.Text("panel_title", b.At(60, 900, 960, 80), m.panelTitle, 40, {0.8f, 0.84f, 0.92f, 1.0f});
        }
        // Rows that would start too low are dropped. Without a banner, buttons 130 apart fill y =
        // 1000 to 1650, so six fit; with one, five do.
        for (std::size_t i = 0; i < m.others.size() && y < 1780 - bannerHeight; ++i) {
            const auto& o = m.others[i];
            const std::string role = "other" + std::to_string(i);
            // A button wins over a fill, and a fill over plain text, so each entry takes one row.
            if (o.button) {
                b.Button(role, b.At(140, y, 800, 110), *o.button, 42, kAnswer, 30);
                y += 130;
            } else if (o.fill) {
                b.Add(HudBox::Kind::Panel, role + "_track", b.At(140, y, 800, 44), {0.05f, 0.05f, 0.08f, 0.85f}, 22);
                b.Add(HudBox::Kind::Bar, role, b.At(146, y + 6, 788, 32), kButton, 16).fill = *o.fill;
                y += 70;
            } else {
                b.Text(role, b.At(80, y, 920, 90), o.text, 42, kWhite);
                y += 100;
            }
        }
    }
    if (m.banner) {
        // The same 150 units that bannerHeight reserves at the bottom of the frame.
        const Rect r = b.At(0, 1920 - 150, 1080, 150);
        b.Add(HudBox::Kind::Panel, "banner", r, {0.15f, 0.15f, 0.17f, 0.97f}, 0);
        b.Text("banner_text", b.At(30, 1920 - 135, 1020, 120), *m.banner, 40, kWhite);
    }
    // Added last so the advert covers the rest and its close button is the first one the hit test
    // meets.
    if (m.card) {
        b.Add(HudBox::Kind::Dim, "advert_dim", {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0, 0, 0.7f}, 0);
        b.Add(HudBox::Kind::Panel, "advert_card", b.At(80, 380, 920, 1160), {0.97f, 0.97f, 1.0f, 1.0f}, 40);
        // Ends at x = 850, short of the close button at 860.
        b.Text("advert_title", b.At(130, 440, 720, 160), m.card->title, 60, kInk);
        b.Text("advert_corner", b.At(120, 1440, 500, 70), m.card->corner, 30, {0.45f, 0.45f, 0.5f, 1.0f});
        b.Text("advert_body", b.At(130, 640, 820, 760), m.card->body, 44, kInk);
        b.Button("advert_close", b.At(860, 410, 110, 110), m.card->close, 56, {0.3f, 0.3f, 0.35f, 1.0f}, 55);
    }
    return out;
}

}  // namespace app::ui
