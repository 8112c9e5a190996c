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

// Whatever falls from the sky: rain, snow, hail, or sand blown along. A fixed number of pieces falls through
// the box; one that reaches the ground is lifted back to the top at a new place, and one that the wind
// carries out at a side comes in at the other, so the pieces never leave the box.
class Precipitation : public engine::Component {
public:
    std::string asset = assets::effect::kRainStreak;
    int count = 300;
    EffectBox box;
    float fallSpeed = 14.0f;   // units a second, downwards
    glm::vec3 wind{0.0f};      // sideways units a second
    float flutter = 0.0f;      // how far a piece sways from its line as it falls (snow)
    float spin = 0.0f;         // degrees a second each piece turns (snow, hail, sand)
    float minScale = 1.0f, maxScale = 1.0f;
    // Streaks lean into the way they fall; flakes and stones keep upright and spin instead.
    bool alignToFall = true;

    void Start() override;
    void Update() override;

    std::vector<engine::GameObject*> pieces() const;
    // How many pieces have reached the ground and been lifted back to the top.
    int recycled() const { return recycled_; }

private:
    struct Piece {
        engine::GameObject* object;
        glm::vec3 at;
        float pace;
        float phase;
    };
    glm::vec3 Velocity(const Piece& p) const;
    std::vector<Piece> pieces_;
    double time_ = 0.0;
    int recycled_ = 0;
};

}  // namespace content::demo
