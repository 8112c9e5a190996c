#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/art/ArtMesh.h"
#include "app/art/Pose.h"

namespace app::render {

struct MeshDraw {
    std::uint64_t object = 0;  // the scene object drawn, for picking what the pointer is over
    const art::ArtMesh* mesh = nullptr;
    const std::string* key = nullptr;  // the cache's name of the mesh; lives as long as the cache
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};
    int bones = -1;      // index into SceneFrame::poses; -1 for a model without moving parts
    float crack = 0.0f;  // 0 for a whole shell, up to 8
};

// A flat picture standing in the scene, turned to face the camera.
struct SpriteDraw {
    std::string picture;
    glm::vec3 position{0.0f};
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
};

struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float intensity = 0.0f;
    float range = 10.0f;
};

// Everything the 3D pass draws in one frame, read from the scene by SceneWalk. Plain data: the renderer
// needs nothing else, so the walk can be measured and tested without a GL context.
struct SceneFrame {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec4 background{0.19f, 0.3f, 0.47f, 1.0f};
    bool hasCamera = false;
    float skyBlend = 0.0f;  // 0 day, 1 night
    int environment = 1;
    glm::vec3 sunDirection{0.3f, 0.8f, 0.2f};  // towards the sun
    glm::vec3 sunColor{1.0f};
    float sunIntensity = 1.0f;
    glm::vec3 ambient{0.35f};
    std::vector<PointLight> points;
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
    std::vector<art::Pose::Bones> poses;
    float fogNear = 60.0f, fogFar = 200.0f;
};

}  // namespace app::render
