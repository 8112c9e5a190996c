#include "content/demo/MouseLookCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace content::demo {

void MouseLookCamera::Start() {
    const glm::vec3 f = transform().forward();
    Look(glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f))));
}

void MouseLookCamera::Look(float yawDegrees, float pitchDegrees) {
    yaw_ = std::fmod(yawDegrees, 360.0f);
    pitch_ = std::clamp(pitchDegrees, minPitch, maxPitch);
    // Yaw about the world's up, then pitch about the camera's own right: the horizon stays level.
    const glm::quat yaw = glm::angleAxis(glm::radians(yaw_), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat pitch = glm::angleAxis(glm::radians(-pitch_), glm::vec3(1.0f, 0.0f, 0.0f));
    transform().SetRotation(yaw * pitch);
}

void MouseLookCamera::Update() {
    using engine::Input;
    glm::vec2 delta{0.0f};
    if (Input::touchCount() == 1) {
        delta = Input::GetTouch(0).deltaPosition;
        dragging_ = false;
    } else if (Input::GetMouseButton(0)) {
        const glm::vec2 at = Input::mousePosition();
        // The frame the button goes down only marks where the drag starts.
        if (dragging_) delta = at - last_;
        last_ = at;
        dragging_ = true;
    } else {
        dragging_ = false;
    }
    if (delta == glm::vec2(0.0f)) return;
    Look(yaw_ + delta.x * degreesPerPixel, pitch_ + delta.y * degreesPerPixel);
}

}  // namespace content::demo
