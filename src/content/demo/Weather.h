#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/demo/DemoDice.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace content::demo {

// Falling weather over an area: rain, hail, snow or blown sand. Each particle is an object drawn from the
// mesh `particle`; it falls at `speed` (units a second), drifts with `wind`, and starts again at the top
// when it reaches the ground.
class Weather : public engine::Component {
public:
    std::string particle = "demo/raindrop";
    int count = 150;
    float speed = 18.0f;
    glm::vec3 wind{0.0f};
    glm::vec3 area{30.0f, 16.0f, 30.0f};  // width, height, depth around the object
    float wobble = 0.0f;                  // sideways sway, for snow

    void Start() override;
    void Update() override;

private:
    struct Drop {
        engine::GameObject* object;
        float phase;
    };
    std::vector<Drop> drops_;
    DemoDice dice_{7};
};

}  // namespace content::demo
