#pragma once
#include "engine/Component.h"

namespace content::demo {

// The spinning loading icon: turns its object round its own forward axis, clockwise as seen from the front,
// in whole steps of one dot of the ring, the way a loading ring ticks round.
class LoadingSpinner : public engine::Component {
public:
    int dots = 12;                 // positions of the ring
    float stepsPerSecond = 12.0f;

    void Update() override;

    // Degrees turned so far, a whole number of steps.
    float angle() const { return angle_; }

private:
    double time_ = 0.0;
    float angle_ = 0.0f;
};

}  // namespace content::demo
