/*
 * Adds the pointer's movement since the last frame to yaw and pitch while the button stays down,
 * then rewrites the local rotation without roll.
 */
#include "content/demo/MouseLook.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace content::demo {

void MouseLook::Start() {
    const glm::vec3 e = gameObject().transform().eulerAngles();
    pitch = e.x;
    yaw = e.y;
}

void MouseLook::Update() {
    const glm::vec2 at = engine::Input::mousePosition();
    const bool down = engine::Input::GetMouseButton(0);
    // The press frame turns nothing, because held_ is still false; it only leaves last_ ready for
    // the next frame.
    if (down && held_) {
        const glm::vec2 d = at - last_;
        yaw += d.x * degreesPerPixel;
        pitch = std::clamp(pitch - d.y * degreesPerPixel, -pitchLimit, pitchLimit);  // input y runs up; pitch down is positive
        gameObject().transform().SetLocalEulerAngles({pitch, yaw, 0.0f});
    }
    held_ = down;
    last_ = at;
}

}  // namespace content::demo
