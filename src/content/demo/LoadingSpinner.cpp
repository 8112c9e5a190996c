#include "content/demo/LoadingSpinner.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace content::demo {

void LoadingSpinner::Update() {
    auto& tr = gameObject().transform();
    tr.localRotation = glm::angleAxis(glm::radians(degreesPerSecond * static_cast<float>(engine::Time::deltaTime)), glm::vec3(0, 0, 1)) *
                       tr.localRotation;
}

}  // namespace content::demo
