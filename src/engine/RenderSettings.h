#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "engine/Material.h"

namespace engine {

// Scene-wide drawing settings: the sky material (the day-and-night blend turns its "_Blend") and the
// ambient light. Forgotten by ProcessState::ResetAll, as a new scene would.
struct RenderSettings {
    static std::shared_ptr<Material>& skybox();
    static glm::vec4& ambientLight();
};

}  // namespace engine
