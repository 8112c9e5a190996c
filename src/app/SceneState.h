#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/GameObject.h"

namespace app {

// What a player sees, read out of the scene. Both front-ends draw from it (the window the scene itself,
// walking from the object ids given here; text mode prints it as one JSON line with "state") and press the
// buttons it names by object id through engine::Button::Click(). It reads the game's components and
// decides nothing: every rule lives in the play code. Ids are 0 for an object that is not there.
struct LoadingView {
    float progress = 0.0f;
    std::string text;
};

struct UiElement {
    std::string object;
    std::optional<std::string> text;
    std::optional<float> fill;
    std::optional<bool> interactable;  // present for buttons
};

// A pressable button of the play screen.
struct ButtonView {
    engine::ObjectId id = 0;
    bool shown = false;          // its object is active in the hierarchy
    bool interactable = false;   // a press reaches the game only when shown and interactable
    std::string text;            // the label, for answer buttons
};

// One place of the parenting screen; slot 0 is the main dragon.
struct SlotView {
    int slot = 0;
    engine::ObjectId model = 0;  // root of the model on show (egg or grown); its renderers name the art
    engine::ObjectId nest = 0;   // the nest under an egg
    int kind = 0;                // catalogue productid
    std::string name;            // the kind's name
    int myLevel = 0;             // age in months
    int stage = -1;              // 0 egg, 1 to 5 grown, -1 not loaded
    bool egg = false;
    std::string modelAsset;      // e.g. "2358/productB_Winter"
    std::string animation;       // the model animator's state ("Idle", "Walk")
    std::string eyes;            // eye-picture material on a grown model, e.g. "Animal/2358/2358a_3"
    std::string crackMap;        // "_BumpMap" of an egg's shell, e.g. "egg/crack_4"
};

// One care bar: happiness, health, obedience.
struct BarView {
    std::string name;
    int value = 0;               // the HUD's copy, 0 to 100 once changed
    float fill = 0.0f;           // 0 to 1, moving while the bar animates
    glm::vec4 colour{1.0f};
    std::string text;            // "25%"
    engine::ObjectId object = 0;
};

struct ParentingView {
    engine::ObjectId panel = 0;
    std::vector<SlotView> slots;
    std::array<std::string, 3> months;  // previous, current, next
    std::string age;                    // "Egg Age 3 months", "Age 1 month"
    std::array<BarView, 3> bars;
    bool parametersShown = false;
    ButtonView feed;
    bool feedAnimating = false;         // the feed button's "btnClick" has fired and not been played yet
    ButtonView eggTap;
    bool questionShown = false;         // the answer panel is up
    std::string question;
    std::array<ButtonView, 3> answers;  // in button order: answer N presses answers[N]
    bool tutorialEggShown = false;      // the picture asking for a tap on the egg
    engine::ObjectId tutorialHand = 0;
    std::string tutorialHandTarget;     // "egg" or "feed button" while the hand is on show
    std::string reaction;               // the last emoji reaction ("Happy", ...); empty before the first
    std::string reactionSprite;
    int fruitInFlight = 0;
    bool replacing = false;             // the dragon is about to be replaced by the next kind
};

struct SpeakerView {
    engine::ObjectId panel = 0;
    std::string line;
    std::string animation;              // the figure's looping animation ("3", "4", "5")
    ButtonView background;              // a press closes the panel
};

struct DressingView {
    int environment = 0;                // EnvironmentId on show
    std::string environmentName;
    float nightBlend = 0.0f;            // the sky's "_Blend": 0 day, 1 night
    bool night = false;
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraTarget{0.0f};
    bool cameraGliding = false;
};

struct SceneView {
    std::int64_t frame = 0;
    double time = 0.0;                   // game seconds
    std::optional<LoadingView> loading;  // while the loading panel is up
    std::vector<std::string> panels;     // panels open on the two canvases, in order
    std::vector<UiElement> ui;           // every visible text, picture and button, scene order
    std::optional<ParentingView> parenting;  // while the parenting screen is up
    std::optional<SpeakerView> speaker;      // while the dialogue panel is up
    DressingView dressing;
    int monthCounter = 0;                // "TotalBattleId"
    // Further subsystems (the adverts) add their own view here, read by their own function below.
};

SceneView ReadScene();
std::optional<ParentingView> ReadParenting();
std::optional<SpeakerView> ReadSpeaker();
DressingView ReadDressing();
std::string ToJson(const SceneView& view);

}  // namespace app
