#pragma once
#include <functional>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "app/render/GlProgram.h"
#include "app/render/SceneFrame.h"

namespace app::render {

// Draws a SceneFrame with OpenGL 3.3 core: the sky (day and night blended, tinted by the environment), the
// models lit by the sun, the night lights and the ambient light, fogged towards the horizon, a soft shadow
// under every creature, and the pictures standing in the scene.
class SceneRenderer {
public:
    // `picture` answers the GL texture of a named picture (0 when there is none).
    explicit SceneRenderer(std::function<GLuint(const std::string&)> picture);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const SceneFrame& frame, int width, int height, double seconds);

    // Sky colours of an environment at the horizon and overhead, by day and by night.
    struct SkyColours {
        glm::vec3 dayHorizon, dayZenith, nightHorizon, nightZenith;
    };
    static SkyColours SkyOf(int environment);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };
    const GpuMesh& Upload(const MeshDraw& draw);

    std::function<GLuint(const std::string&)> picture_;
    std::unique_ptr<GlProgram> lit_, sky_, flat_;
    std::unordered_map<const std::string*, GpuMesh> gpu_;
    GLuint quadVao_ = 0, quadVbo_ = 0, emptyVao_ = 0;
};

}  // namespace app::render
