#pragma once
#include "app/SceneState.h"
#include "app/ui/HudModel.h"

namespace app::ui {

// Turns the scene's description into what the HUD shows. The description decides everything; this only
// picks each piece's place.
class HudReader {
public:
    static HudModel Read(const SceneView& view);
};

}  // namespace app::ui
