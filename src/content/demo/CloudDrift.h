#pragma once
#include "engine/Component.h"

namespace content::demo {

// Moves its object across the sky at `speed` along x, and round again once it passes `span`.
class CloudDrift : public engine::Component {
public:
    float speed = 2.0f;
    float span = 60.0f;
    void Update() override;
};

}  // namespace content::demo
