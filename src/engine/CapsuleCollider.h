#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

// The shape of a body part for physics and picking; the dragons' heads are found by their collider's tag.
class CapsuleCollider : public Component {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;
    bool isTrigger = false;
};

}  // namespace engine
