#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace app::art {

// The parts a model's vertices hang from. Each vertex follows exactly one part, which is all a low-poly
// creature needs to walk, flap and blink.
enum Bone : int {
    kRoot = 0,
    kBody,
    kHead,
    kLegFrontLeft,
    kLegFrontRight,
    kLegBackLeft,
    kLegBackRight,
    kWingLeft,
    kWingRight,
    kTail,
    kEyes,
    kDress,  // what the environment puts on the dragon; rides on the head or body
    kBoneCount
};

// How the shader treats a vertex beyond its colour.
enum Surface : int {
    kPlain = 0,
    kShell = 1,    // the egg's shell: the crack map is drawn on it
    kGlow = 2,     // lit from inside (eyes, lanterns, stars): fog and night do not darken it
    kGround = 3,   // the ground: a soft pattern breaks up its flat colour
};

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 color;
    float bone;
    float surface;
};

// A model as the window draws it: flat-shaded triangles in the object's own space (y up, z forward), the
// pivot each part turns about, and the bounds that size tells from.
struct ArtMesh {
    std::vector<Vertex> vertices;
    std::array<glm::vec3, kBoneCount> pivots{};
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    bool skinned = false;  // has moving parts
    int triangleCount() const { return static_cast<int>(vertices.size() / 3); }
};

}  // namespace app::art
