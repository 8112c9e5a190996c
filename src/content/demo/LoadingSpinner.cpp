#include "content/demo/LoadingSpinner.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace content::demo {

void LoadingSpinner::Update() {
    time_ += engine::Time::deltaTime;
    const int step = static_cast<int>(std::floor(time_ * stepsPerSecond)) % std::max(1, dots);
    angle_ = 360.0f * static_cast<float>(step) / static_cast<float>(std::max(1, dots));
    // Clockwise seen from the front is a negative turn about the forward axis.
    transform().SetLocalEulerAngles({0.0f, 0.0f, -angle_});
}

}  // namespace content::demo
