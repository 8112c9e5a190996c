#pragma once
#include "engine/Component.h"

// In every demo scene: "left alt" goes back to the menu (scene 0).
class MenuKeyHandler : public engine::Component {
public:
    void Update() override;
};
