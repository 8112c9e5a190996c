#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace content::demo {

// Shows one effect of `effects` at a time: the next one every `seconds`, or at once when the space key goes
// down.
class EffectSwitcher : public engine::Component {
public:
    std::vector<engine::GameObject*> effects;
    float seconds = 6.0f;
    int current = 0;
    void Start() override;
    void Update() override;

private:
    void Show(int index);
    float shownAt_ = 0.0f;
};

}  // namespace content::demo
