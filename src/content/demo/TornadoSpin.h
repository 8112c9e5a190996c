#pragma once
#include "engine/Component.h"

namespace content::demo {

// Spins the funnel about its axis and walks it along a slow figure of eight.
class TornadoSpin : public engine::Component {
public:
    float turnsPerSecond = 1.2f;
    float roam = 8.0f;
    void Update() override;
};

}  // namespace content::demo
