/*
 * Derives the whole local pose from the clock each frame, keeping no state.
 */
#include "content/demo/TornadoSpin.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace content::demo {

void TornadoSpin::Update() {
    const float t = static_cast<float>(engine::Time::time);
    auto& tr = gameObject().transform();
    tr.localRotation = glm::angleAxis(t * turnsPerSecond * 6.2831853f, glm::vec3(0, 1, 0));
    // With roam 8, z swings between 8.8 and 15.2, twice for each x swing.
    tr.localPosition = {std::sin(t * 0.3f) * roam, 0.0f, 12.0f + std::sin(t * 0.6f) * roam * 0.4f};
}

}  // namespace content::demo
