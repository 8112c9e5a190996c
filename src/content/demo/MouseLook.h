#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace content::demo {

// Turns its object (a camera) with the pointer while the left button is held: right and left turn it about
// the vertical, up and down tilt it, within `pitchLimit` degrees.
class MouseLook : public engine::Component {
public:
    float degreesPerPixel = 0.25f;
    float pitchLimit = 60.0f;
    float yaw = 0.0f, pitch = 0.0f;
    void Start() override;
    void Update() override;

private:
    glm::vec2 last_{0.0f};
    bool held_ = false;
};

}  // namespace content::demo
