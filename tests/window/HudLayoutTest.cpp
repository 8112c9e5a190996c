// The HUD's layout at the smallest and largest portrait screens we support: every box inside the window,
// every text inside its box at the size the layout chose, measured with the font the window draws with.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "app/ui/HudLayout.h"
#include "app/ui/TextFont.h"

namespace {

using app::ui::HudBox;
using app::ui::HudLayout;
using app::ui::HudModel;

// The font library is started once for the suite, while each test opens its own font. The font
// belongs to the fixture object, which is destroyed after each test and so before TTF_Quit runs.
class HudLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override { font_ = std::make_unique<app::ui::TextFont>(app::ui::TextFont::DefaultPaths()); }

    // The layout gets its text sizes through this callback, so it chooses sizes with the same font
    // and the same wrapping that ExpectFits measures with afterwards.
    std::vector<HudBox> Layout(const HudModel& m, int w, int h) {
        return HudLayout::Compute(m, w, h, [this](const std::string& t, float px, float wrap) { return font_->Measure(t, px, wrap); });
    }

    // Every box in the window and every text, at its chosen size, within its box.
    void ExpectFits(const HudModel& m, int w, int h) {
        const auto boxes = Layout(m, w, h);
        // Without this, an empty layout would pass, since the loop below would have nothing to
        // check.
        ASSERT_FALSE(boxes.empty());
        const app::ui::Rect window{0, 0, static_cast<float>(w), static_cast<float>(h)};
        for (const HudBox& b : boxes) {
            EXPECT_TRUE(b.rect.Inside(window)) << b.role << " at " << w << "x" << h << ": " << b.rect.x << "," << b.rect.y
                                               << " " << b.rect.w << "x" << b.rect.h;
            if (b.text.empty() || b.kind == HudBox::Kind::Picture) continue;
            // A button's text must keep clear of its edges by 8% of the shorter side: a 200x50
            // button has a pad of 4, leaving 192x42 for the text. Other boxes may be filled to the
            // edge.
            const float pad = b.kind == HudBox::Kind::Button ? 0.08f * std::min(b.rect.w, b.rect.h) : 0.0f;
            // The text is wrapped at the inner width, so the height check below sees the lines
            // that wrapping adds. The extra half pixel in both checks allows for rounding.
            const glm::vec2 size = font_->Measure(b.text, b.fontPx, b.rect.w - 2 * pad);
            EXPECT_LE(size.x, b.rect.w - 2 * pad + 0.5f) << b.role << " \"" << b.text << "\" at " << w << "x" << h;
            EXPECT_LE(size.y, b.rect.h - 2 * pad + 0.5f) << b.role << " \"" << b.text << "\" at " << w << "x" << h;
            // Text could be made to fit any box by shrinking it; this floor stops a layout from
            // passing that way.
            EXPECT_GE(b.fontPx, 6.0f) << b.role;
        }
    }

    // A crowded model, with long texts and many optional parts present at once, so that boxes
    // compete for space. The button ids differ from each other, which lets the press test tell
    // from an id which button was hit.
    static HudModel Full() {
        HudModel m;
        m.months = {"September", "October", "November"};
        m.age = "Egg Age 11 months";
        m.bars = {{"100%", 1.0f, {0.3f, 0.8f, 0.3f, 1}}, {"45%", 0.45f, {0.9f, 0.3f, 0.2f, 1}}, {"0%", 0.0f, {0.9f, 0.3f, 0.2f, 1}}};
        m.feed = app::ui::HudButton{7, "", true, 1.0f};  // mid-pulse, at its largest
        m.eggTap = app::ui::HudButton{8, "", true, 0.0f};
        m.eggOnScreen = {-1, -1};
        m.question = HudModel::Question{
            "Your dragon refuses its vegetables and throws them at the wall. What do you do about it this month?",
            {{11, "Offer the vegetables again later with something it likes", true, 0},
             {12, "Let it skip the vegetables", true, 0},
             {13, "Scold it firmly and take away its favourite toy for the rest of the week", false, 0}}};
        m.speaker = HudModel::Speaker{"Hey, Can you sense the presence in egg!", "5", {21, "", true, 0}};
        m.eggTutorial = true;
        m.hand = HudModel::HandTarget::Feed;
        m.captions = {"The egg cracks a little more.", "Sound: egg crack"};
        m.banner = "Advert: Dragon Puzzles, free to play";
        return m;
    }

    std::unique_ptr<app::ui::TextFont> font_;
};

TEST_F(HudLayoutTest, EverythingFitsAtTheSmallestAndLargestScreens) {
    // Besides portrait sizes the list has a landscape window and a very narrow, tall one. Spelling
    // out the first pair gives the compiler the element type for the rest.
    for (auto [w, h] : {std::pair{360, 640}, {1440, 2560}, {540, 960}, {1280, 720}, {320, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ExpectFits(Full(), w, h);
        // The loading screen is checked from an otherwise default model, while the advert card
        // below is added to the full one.
        HudModel loading;
        loading.loading = HudModel::Loading{0.4f, "Loading 40%"};
        ExpectFits(loading, w, h);
        HudModel advert = Full();
        advert.card = HudModel::Advert{"Dragon Puzzles", "Match three dragon eggs in a row to hatch them. Free to play.", "AppLovin \u00b7 5 s", {31, "\u00d7", true, 0}};
        ExpectFits(advert, w, h);
    }
}

TEST_F(HudLayoutTest, LayoutScalesWithTheScreenAndKeepsItsProportions) {
    // Both sizes have the same 9:16 shape and differ by a factor of exactly 4, so positions and
    // widths can be compared by multiplying by 4.
    const auto small = Layout(Full(), 360, 640), large = Layout(Full(), 1440, 2560);
    // The loop pairs boxes by index, so both layouts must hold the same number of them.
    ASSERT_EQ(small.size(), large.size());
    for (std::size_t i = 0; i < small.size(); ++i) {
        if (small[i].role == "speaker" || small[i].role == "speaker_dim") continue;  // the whole window
        EXPECT_NEAR(large[i].rect.x, small[i].rect.x * 4, 2.0f) << small[i].role;
        EXPECT_NEAR(large[i].rect.w, small[i].rect.w * 4, 2.0f) << small[i].role;
    }
    // A landscape window keeps the HUD a centred portrait column.
    const app::ui::Rect frame = HudLayout::Frame(1280, 720);
    // For example, a frame as tall as this 720-pixel window is 405 wide and, when centred, starts
    // at x = 437.5.
    EXPECT_NEAR(frame.w / frame.h, 9.0f / 16.0f, 1e-3f);
    EXPECT_NEAR(frame.x + frame.w / 2, 640.0f, 0.5f);
}

TEST_F(HudLayoutTest, PressesFindTheTopmostButtonWithAnObject) {
    HudModel m = Full();
    // The speaker panel would take the press, so it is removed to reach the answers.
    m.speaker.reset();
    const auto boxes = Layout(m, 540, 960);
    // Gives the middle of the first box with this role. A missing role is recorded as a failure
    // and yields (-1, -1), because a lambda that returns a value cannot use the ASSERT macros.
    auto centre = [&](const std::string& role) {
        for (const auto& b : boxes)
            if (b.role == role) return glm::vec2(b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2);
        ADD_FAILURE() << role << " not laid out";
        return glm::vec2(-1);
    };
    const glm::vec2 answer = centre("answer1");
    const HudBox* hit = HudLayout::Hit(boxes, answer.x, answer.y);
    ASSERT_TRUE(hit);
    // The roles count from zero, so "answer1" is the second answer, whose id is 12.
    EXPECT_EQ(hit->button.id, 12u);
    // The speaker panel covers the screen: every press goes to it.
    const auto covered = Layout(Full(), 540, 960);
    // The point comes from the layout without the speaker; it still lies over that answer's place
    // because the window size is the same.
    hit = HudLayout::Hit(covered, answer.x, answer.y);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->button.id, 21u);
    // A button whose object the scene did not name cannot be pressed.
    m.question->answers[1].id = 0;
    const auto unnamed = Layout(m, 540, 960);
    hit = HudLayout::Hit(unnamed, answer.x, answer.y);
    // Either no hit or a hit on some other button is accepted; only the answer's former id is
    // ruled out.
    EXPECT_TRUE(!hit || hit->button.id != 12u);
}

}  // namespace
