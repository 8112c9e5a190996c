#include "engine/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void Rigidbody::FixedUpdate() {
    if (isKinematic) return;
    const float dt = static_cast<float>(Time::fixedDeltaTime);
    if (useGravity) velocity += gravity * dt;
    // Drag as the platform applies it: a share of the velocity per step, never reversing it.
    velocity *= 1.0f / (1.0f + drag * dt);
    angularVelocity *= 1.0f / (1.0f + angularDrag * dt);
    Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
    const float angle = glm::length(angularVelocity) * dt;
    if (angle > 0.0f) t.SetRotation(glm::angleAxis(angle, glm::normalize(angularVelocity)) * t.rotation());
}

void Rigidbody::AddForceImpulse(const glm::vec3& impulse) {
    if (isKinematic || mass <= 0.0f) return;
    velocity += impulse / mass;
}

}  // namespace engine
