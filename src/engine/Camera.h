#pragma once
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {

// Where the scene is seen from; a front-end draws through the main camera.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // The first enabled camera, in creation order, on an active object tagged "MainCamera"; null when none.
    static Camera* main();
};

}  // namespace engine
