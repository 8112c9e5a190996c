#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace content::demo {

// Turns its object (the demo scene's camera) where the player looks: dragging with the mouse button held,
// or with one finger, turns it left and right and up and down. It turns on the spot; looking up or down
// stops short of straight up and straight down, so the view never tips over.
class MouseLookCamera : public engine::Component {
public:
    float degreesPerPixel = 0.15f;
    float minPitch = -50.0f, maxPitch = 70.0f;  // degrees; positive looks up

    void Start() override;
    void Update() override;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    // Points the camera by yaw (degrees from +z towards +x) and pitch (clamped).
    void Look(float yawDegrees, float pitchDegrees);

private:
    float yaw_ = 0.0f, pitch_ = 0.0f;
    bool dragging_ = false;
    glm::vec2 last_{0.0f};
};

}  // namespace content::demo
