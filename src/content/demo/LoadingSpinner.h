#pragma once
#include "engine/Component.h"

namespace content::demo {

// Turns its object about its forward axis, as a loading icon does, `degreesPerSecond` a second.
class LoadingSpinner : public engine::Component {
public:
    float degreesPerSecond = -240.0f;
    void Update() override;
};

}  // namespace content::demo
