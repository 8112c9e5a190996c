#pragma once
#include <array>

#include <glm/glm.hpp>

#include "app/art/ArtMesh.h"

namespace app::art {

// The moves a model can make, picked from its animator's parameters.
enum class Motion { Idle, Walk, Attack };

// Turns a motion at a moment into one matrix per part. `eyeOpen` is 1 for open eyes, 0 for shut ones.
class Pose {
public:
    using Bones = std::array<glm::mat4, kBoneCount>;
    // `seconds` is the time in the motion (an attack lasts kAttackSeconds).
    static Bones Of(const ArtMesh& mesh, Motion motion, float seconds, float eyeOpen);
    static constexpr float kAttackSeconds = 0.8f;
};

}  // namespace app::art
