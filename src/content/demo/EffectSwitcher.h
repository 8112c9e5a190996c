#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace content::demo {

// Shows one of several effects at a time and moves on to the next when the player presses the key or
// clicks the switcher's button; after the last it starts again at the first. An effect that is switched
// off in the middle of a lightning flash gets its gloom back, so no flash stays lit behind the next one.
class EffectSwitcher : public engine::Component {
public:
    std::vector<engine::GameObject*> effects;  // each an object with its effect components, under the scene
    engine::GameObject* button = nullptr;      // clicked through the pointer, as the menu entries are
    std::string key = "space";
    // The sky ("_Blend" of the scene's sky) each effect is seen under, by index; none: the sky is left be.
    std::vector<float> skyBlends;

    void Start() override;
    void Update() override;
    void Next();

    int current() const { return current_; }
    // The shown effect's object name, empty when there are none.
    std::string currentName() const;
    int switches() const { return switches_; }

private:
    void Show();
    int current_ = 0;
    int switches_ = 0;
};

}  // namespace content::demo
