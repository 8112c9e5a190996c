#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace content::demo {

// Northern lights: ribbons of upright glowing strips across the night sky. Each ribbon waves back and forth
// and up and down as a curtain in a slow wind, its strips stretch and shrink, and its colour drifts between
// the two of its palette along the ribbon and over time.
class AuroraRibbons : public engine::Component {
public:
    int ribbons = 3;
    int strips = 48;             // strips of one ribbon
    float width = 70.0f;         // along x
    float baseHeight = 13.0f;    // where the foot of a ribbon hangs
    float depth = 34.0f;         // z of the nearest ribbon; the others stand further back
    float waveSpeed = 0.5f;
    // Pairs of colours, one pair per ribbon (the palette repeats when there are more ribbons than pairs).
    std::vector<glm::vec4> palette{{0.2f, 1.0f, 0.55f, 1.0f}, {0.1f, 0.7f, 0.9f, 1.0f},
                                   {0.35f, 1.0f, 0.4f, 1.0f}, {0.75f, 0.3f, 0.95f, 1.0f},
                                   {0.2f, 0.9f, 0.8f, 1.0f},  {0.95f, 0.35f, 0.6f, 1.0f}};

    void Start() override;
    void Update() override;

    std::vector<engine::GameObject*> stripsOf(int ribbon) const;

private:
    void Place(float t);
    std::vector<std::vector<engine::GameObject*>> strips_;
    double time_ = 0.0;
};

}  // namespace content::demo
