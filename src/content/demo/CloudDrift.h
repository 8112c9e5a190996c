#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/DemoAssetNames.h"
#include "content/demo/EffectBox.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace content::demo {

// A sky of clouds blown along by the wind. Each cloud keeps its own pace and bobs a little; one that drifts
// out of the box at the lee side comes back in at the windward side, so the sky never empties.
class CloudDrift : public engine::Component {
public:
    std::string asset = assets::effect::kCloudPuff;
    int count = 10;
    EffectBox box{{-36.0f, 9.0f, -4.0f}, {36.0f, 15.0f, 30.0f}};
    glm::vec3 wind{1.6f, 0.0f, 0.0f};  // units a second
    float minScale = 1.0f, maxScale = 2.2f;
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};

    void Start() override;
    void Update() override;

    std::vector<engine::GameObject*> clouds() const;
    // How many times a cloud has come back in at the windward side.
    int wrapped() const { return wrapped_; }

private:
    struct Cloud {
        engine::GameObject* object;
        glm::vec3 at;
        float pace;   // share of the wind this cloud moves with
        float phase;  // of its bobbing
    };
    std::vector<Cloud> clouds_;
    double time_ = 0.0;
    int wrapped_ = 0;
};

}  // namespace content::demo
