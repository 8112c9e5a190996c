/*
 * Turns boxes, spheres, cones and hearts into coloured triangles appended to one ArtMesh. The
 * shapes are laid out at unit size, Tri carries their corners through the placing matrix, and
 * Triangle works out the normal and stores the vertices. The bone and surface last set on the
 * MeshShapes are stamped on whatever is added afterwards, so set them before drawing a part.
 * Finish measures the bounds and belongs after the last shape.
 */
#include "app/art/MeshShapes.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace app::art {

// Acts on a point from right to left: size first, then the turns about z, x and y, then the move.
// Sizing before turning keeps it along the shape's own axes.
glm::mat4 Place(const glm::vec3& at, const glm::vec3& size, const glm::vec3& eulerDegrees) {
    const glm::vec3 r = glm::radians(eulerDegrees);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = m * glm::eulerAngleYXZ(r.y, r.x, r.z);
    return glm::scale(m, size);
}

// The corners are moved before the normal is taken, so uneven sizes need no separate normal
// matrix. A mirroring matrix (one negative size) would turn the normals inward.
void MeshShapes::Tri(const glm::mat4& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& color) {
    a = glm::vec3(m * glm::vec4(a, 1.0f));
    b = glm::vec3(m * glm::vec4(b, 1.0f));
    c = glm::vec3(m * glm::vec4(c, 1.0f));
    Triangle(a, b, c, color);
}

void MeshShapes::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& color) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len < 1e-9f) return;  // a collapsed face (a pole) adds nothing to see
    n /= len;
    // Corners are stored anew for each triangle, since neighbours with different normals cannot
    // share a vertex.
    for (const glm::vec3& p : {a, b, c})
        mesh_.vertices.push_back({p, n, color, static_cast<float>(bone_), static_cast<float>(surface_)});
}

void MeshShapes::Box(const glm::mat4& m, const glm::vec3& color) {
    static const glm::vec3 v[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                                   {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
    static const int f[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    for (const auto& q : f) {
        Tri(m, v[q[0]], v[q[1]], v[q[2]], color);
        Tri(m, v[q[0]], v[q[2]], v[q[3]], color);
    }
}

void MeshShapes::Sphere(const glm::mat4& m, const glm::vec3& color, int segments, int rings) {
    auto at = [&](int s, int r) {
        const float theta = static_cast<float>(r) / rings * glm::pi<float>();
        const float phi = static_cast<float>(s) / segments * glm::two_pi<float>();
        return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // At r = 0, a and b both sit on the top pole, so a, b, c has no area and Triangle
            // drops it.
            const glm::vec3 a = at(s, r), b = at(s + 1, r), c = at(s + 1, r + 1), d = at(s, r + 1);
            Tri(m, a, b, c, color);
            Tri(m, a, c, d, color);
        }
}

void MeshShapes::Cone(const glm::mat4& m, const glm::vec3& color, int segments, float top) {
    for (int s = 0; s < segments; ++s) {
        const float a0 = static_cast<float>(s) / segments * glm::two_pi<float>();
        const float a1 = static_cast<float>(s + 1) / segments * glm::two_pi<float>();
        const glm::vec3 b0(std::cos(a0), 0, std::sin(a0)), b1(std::cos(a1), 0, std::sin(a1));
        // Wound so that every face's normal points out of the solid.
        Tri(m, glm::vec3(0), b0, b1, color);  // base
        if (top <= 0.0f) {
            Tri(m, b0, glm::vec3(0, 1, 0), b1, color);
        } else {
            const glm::vec3 t0 = b0 * top + glm::vec3(0, 1, 0), t1 = b1 * top + glm::vec3(0, 1, 0);
            Tri(m, b0, t1, b1, color);
            Tri(m, b0, t0, t1, color);
            Tri(m, glm::vec3(0, 1, 0), t1, t0, color);
        }
    }
}

void MeshShapes::Heart(const glm::mat4& m, const glm::vec3& color) {
    Sphere(m * Place({-0.24f, 0.12f, 0}, {0.3f, 0.3f, 0.18f}), color, 8, 5);
    Sphere(m * Place({0.24f, 0.12f, 0}, {0.3f, 0.3f, 0.18f}), color, 8, 5);
    // Turned over about x, the cone points down to y = 0.05 - 0.62 = -0.57. Four segments make its
    // base a diamond reaching x = -0.5 and 0.5.
    Cone(m * Place({0, 0.05f, 0}, {0.5f, 0.62f, 0.17f}, {180, 0, 0}), color, 4);
}

void MeshShapes::Finish(ArtMesh& mesh) {
    if (mesh.vertices.empty()) return;
    // Starting from a real vertex keeps the origin out of the bounds of a model that does not
    // reach it.
    mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
    for (const Vertex& v : mesh.vertices) {
        mesh.boundsMin = glm::min(mesh.boundsMin, v.position);
        mesh.boundsMax = glm::max(mesh.boundsMax, v.position);
    }
}

}  // namespace app::art
