#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app::ui {

using ObjectId = std::uint64_t;

// A button as the HUD shows it: what it says, whether it can be pressed, and the object it presses.
struct HudButton {
    ObjectId id = 0;  // 0 when the scene has not said which object it is
    std::string text;
    bool interactable = true;
    float pulse = 0.0f;  // 0 at rest, up to 1 while its click animation plays
};

struct HudBar {
    std::string text;  // "95%"
    float fill = 0.0f;
    glm::vec4 color{0.95f, 0.7f, 0.25f, 1.0f};
};

// What the window's HUD shows this frame, read from the scene's description. The layout works on this
// alone, so it is computed (and tested) without a window.
struct HudModel {
    struct Loading {
        float progress = 0.0f;
        std::string text;
    };
    std::optional<Loading> loading;

    std::vector<std::string> months;  // previous, current, next
    std::string age;
    std::vector<HudBar> bars;  // happiness, health, obedience
    std::optional<HudButton> feed;
    std::optional<HudButton> eggTap;
    glm::vec2 eggOnScreen{-1.0f};  // where slot 0's egg is drawn, drawable pixels; negative when unknown
    struct Question {
        std::string text;
        std::vector<HudButton> answers;
    };
    std::optional<Question> question;
    struct Speaker {
        std::string text;
        std::string animation;
        HudButton background;
    };
    std::optional<Speaker> speaker;
    bool eggTutorial = false;
    enum class HandTarget { None, Egg, Feed };
    HandTarget hand = HandTarget::None;
    std::vector<std::string> captions;  // newest last

    struct Advert {
        std::string title;
        std::string body;
        std::string corner;  // the network's name and the seconds left
        HudButton close;
    };
    std::optional<Advert> card;            // a full-screen advert
    std::optional<std::string> banner;     // the banner's text

    // Texts, bars and buttons the HUD has no place for, shown in a list (panels still being built).
    struct Other {
        std::string text;
        std::optional<float> fill;
        std::optional<HudButton> button;
    };
    std::vector<Other> others;
    // Texts that belong to a thing drawn in the scene (the entries of the demo menu), at its drawn place.
    struct Label {
        std::string text;
        glm::vec2 at{0.0f};
    };
    std::vector<Label> labels;
    std::string panelTitle;
};

}  // namespace app::ui
