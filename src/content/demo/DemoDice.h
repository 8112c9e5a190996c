#pragma once
#include <cstdint>

namespace content::demo {

// The demo effects' own random numbers: a scene of rain must not move the game's seeded generator, or a
// replayed game would differ after a look at the demos.
class DemoDice {
public:
    explicit DemoDice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Range(float a, float b) {
        state_ = state_ * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

}  // namespace content::demo
