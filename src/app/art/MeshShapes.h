#pragma once
#include <glm/glm.hpp>

#include "app/art/ArtMesh.h"

namespace app::art {

// Adds low-poly solids to a mesh. Every solid is a unit shape placed by a matrix, so a model reads as a
// list of parts; faces are flat-shaded (each triangle its own normal), the look of the whole game.
class MeshShapes {
public:
    explicit MeshShapes(ArtMesh& mesh) : mesh_(mesh) {}

    void SetPart(Bone bone, Surface surface = kPlain) { bone_ = bone; surface_ = surface; }
    void SetSurface(Surface surface) { surface_ = surface; }

    // A cube from -0.5 to 0.5.
    void Box(const glm::mat4& m, const glm::vec3& color);
    // A sphere of radius 1 with `segments` around and `rings` from pole to pole.
    void Sphere(const glm::mat4& m, const glm::vec3& color, int segments = 8, int rings = 6);
    // A cone of radius 1 at y = 0 to its apex at y = 1; with `top` above 0 it is a cylinder of that top radius.
    void Cone(const glm::mat4& m, const glm::vec3& color, int segments = 8, float top = 0.0f);
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& color);
    // A flat heart in the xy plane, 1 wide, thick along z.
    void Heart(const glm::mat4& m, const glm::vec3& color);

    // Grows the bounds over every vertex; called once when the model is finished.
    static void Finish(ArtMesh& mesh);

private:
    void Tri(const glm::mat4& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& color);
    ArtMesh& mesh_;
    Bone bone_ = kRoot;
    Surface surface_ = kPlain;
};

// Placement helpers for building parts.
glm::mat4 Place(const glm::vec3& at, const glm::vec3& size, const glm::vec3& eulerDegrees = glm::vec3(0.0f));

}  // namespace app::art
