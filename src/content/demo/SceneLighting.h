#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class Material;
}

namespace content::demo {

// The light of one demo scene: its sky (a material of its own, "_Blend" 0 for day to 1 for night) and its
// ambient light, set as the scene wakes. The sky and the ambient light are the whole game's, not the scene's,
// so what was there before comes back when the scene goes: a storm's gloom never follows the player back
// into the yard.
class SceneLighting : public engine::Component {
public:
    void Set(float skyBlend, const glm::vec4& ambient);
    void OnDestroy() override;

    const std::shared_ptr<engine::Material>& sky() const { return sky_; }

private:
    bool saved_ = false;
    std::shared_ptr<engine::Material> previousSky_;
    glm::vec4 previousAmbient_{0.0f};
    std::shared_ptr<engine::Material> sky_;
};

}  // namespace content::demo
