#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/ui/HudModel.h"

namespace app::ui {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool Inside(const Rect& outer) const {
        return x >= outer.x - 0.5f && y >= outer.y - 0.5f && x + w <= outer.x + outer.w + 0.5f && y + h <= outer.y + outer.h + 0.5f;
    }
};

// One thing to draw: a panel, a bar, a button, a text or a picture, in drawable pixels (y down).
struct HudBox {
    enum class Kind { Panel, Bar, Button, Text, Picture, Dim };
    Kind kind = Kind::Text;
    std::string role;  // "feed", "answer1", "month0" ...: what the box is, for drawing and for tests
    Rect rect;
    std::string text;
    float fontPx = 0;        // the size the text fits its box at
    glm::vec4 color{1.0f};   // fill of panels, bars and buttons; of the text for texts
    glm::vec4 textColor{1.0f};
    float radius = 0;        // corner rounding
    float fill = 1.0f;       // bars
    HudButton button;        // buttons: what a press presses
    bool pressable = false;
};

// Measures text: the size of `text` drawn at `px` pixels, wrapped to `wrapWidth`.
using TextMeasure = std::function<glm::vec2(const std::string& text, float px, float wrapWidth)>;

// Lays the HUD out on a portrait 9:16 frame (1080 by 1920 design units) scaled into the drawable, centred,
// and fits every text into its box by shrinking its font until it does.
class HudLayout {
public:
    static std::vector<HudBox> Compute(const HudModel& model, int drawableWidth, int drawableHeight, const TextMeasure& measure);
    // The 9:16 frame inside a drawable.
    static Rect Frame(int drawableWidth, int drawableHeight);
    // The topmost pressable box at a point, or null.
    static const HudBox* Hit(const std::vector<HudBox>& boxes, float x, float y);
};

}  // namespace app::ui
