#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace content::demo {

// The way from a demo scene back to the game: a press of the key, or a click on the scene's back button,
// loads the game's own scene (the parenting screen comes up again through the loading screen).
class WayBack : public engine::Component {
public:
    engine::GameObject* button = nullptr;  // clicked through the pointer, as the menu entries are
    std::string key = "backspace";  // the window keeps Escape for quitting the game
    int scene = 0;  // build index of the game's scene

    void Update() override;
};

}  // namespace content::demo
