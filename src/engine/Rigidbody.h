#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

// The physical body of an object. Once per physics step a body that is not kinematic falls under gravity
// (when useGravity), is slowed by its drag and moves its object by its velocity; a kinematic body is one
// the game moves itself, and physics leaves it alone. No collisions are resolved: nothing in the game
// lands on anything.
class Rigidbody : public Component {
public:
    // World gravity, metres per second squared.
    static inline glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};  // radians per second about each world axis

    void FixedUpdate() override;
    // An instant change of velocity by impulse / mass (a kinematic body ignores it).
    void AddForceImpulse(const glm::vec3& impulse);
};

}  // namespace engine
