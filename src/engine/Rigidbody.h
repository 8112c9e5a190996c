#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

// The physical body of an object. Kept as data: nothing in the parenting play is moved by physics, so the
// engine integrates no forces; a kinematic body is one the game moves itself.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
};

}  // namespace engine
