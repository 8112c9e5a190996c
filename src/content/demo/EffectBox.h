#pragma once
#include <glm/glm.hpp>

namespace content::demo {

// The space an effect lives in, in its object's local coordinates: pieces that leave it come back in
// on the other side, so an effect runs for ever on a fixed number of pieces.
struct EffectBox {
    glm::vec3 min{-10.0f, 0.0f, -10.0f};
    glm::vec3 max{10.0f, 12.0f, 10.0f};

    glm::vec3 size() const { return max - min; }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

}  // namespace content::demo
