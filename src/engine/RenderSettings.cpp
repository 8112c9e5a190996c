/*
 * Holds one sky and one ambient colour for the process and hands both out by reference, so a
 * caller assigns straight into them and later readers see it.
 */
#include "engine/RenderSettings.h"

#include "engine/ProcessState.h"

namespace engine {
namespace {
const glm::vec4 kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};

std::shared_ptr<Material> sky;
glm::vec4 ambient = kDefaultAmbient;
ResetHook resetRenderSettings([] {
    sky.reset();
    ambient = kDefaultAmbient;
}, ResetPhase::Engine);
}  // namespace

std::shared_ptr<Material>& RenderSettings::skybox() { return sky; }
glm::vec4& RenderSettings::ambientLight() { return ambient; }

}  // namespace engine
