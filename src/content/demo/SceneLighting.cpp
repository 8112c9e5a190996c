#include "content/demo/SceneLighting.h"

#include "engine/Material.h"
#include "engine/RenderSettings.h"

namespace content::demo {

void SceneLighting::Set(float skyBlend, const glm::vec4& ambient) {
    if (!saved_) {
        previousSky_ = engine::RenderSettings::skybox();
        previousAmbient_ = engine::RenderSettings::ambientLight();
        saved_ = true;
    }
    sky_ = std::make_shared<engine::Material>("sky/demo");
    sky_->SetFloat("_Blend", skyBlend);
    engine::RenderSettings::skybox() = sky_;
    engine::RenderSettings::ambientLight() = ambient;
}

void SceneLighting::OnDestroy() {
    if (!saved_) return;
    // Only a sky that is still this scene's is handed back; one the next scene has set already stays.
    if (engine::RenderSettings::skybox() == sky_) engine::RenderSettings::skybox() = previousSky_;
    engine::RenderSettings::ambientLight() = previousAmbient_;
}

}  // namespace content::demo
