#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/DemoAssetNames.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace content::demo {

// A whirling funnel of dust (a tornado, the heart of a sandstorm). Grains spiral up round an axis that
// widens towards the top; the axis bends and sways as the whole funnel wanders slowly to and fro. A grain
// that reaches the top starts again at the foot, so the funnel keeps its shape with a fixed number of grains.
class Funnel : public engine::Component {
public:
    std::string asset = assets::effect::kFunnelGrain;
    int count = 240;
    float height = 13.0f;
    float footRadius = 0.5f, topRadius = 5.0f;
    float spin = 2.6f;        // radians a second the grains turn round the axis; faster at the foot
    float rise = 2.2f;        // units a second a grain climbs
    float sway = 1.8f;        // how far the axis bends out at the top
    float swayPeriod = 6.0f;  // seconds
    float wander = 6.0f;      // how far the foot travels to each side
    float wanderPeriod = 24.0f;
    float minScale = 0.35f, maxScale = 0.9f;

    void Start() override;
    void Update() override;

    // Where the axis is at `h` above the foot, in the funnel's own space, at this moment.
    glm::vec3 AxisAt(float h) const;
    float RadiusAt(float h) const;
    std::vector<engine::GameObject*> grains() const;
    int recycled() const { return recycled_; }

private:
    struct Grain {
        engine::GameObject* object;
        float angle, h, spread, pace;
    };
    std::vector<Grain> grains_;
    glm::vec3 home_{0.0f};
    double time_ = 0.0;
    int recycled_ = 0;
};

}  // namespace content::demo
