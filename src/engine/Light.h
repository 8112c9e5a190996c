#pragma once
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {

// A light of the scene; the day-and-night cycle turns its intensity and shadow strength.
class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };

    Type type = Type::Directional;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    float shadowStrength = 1.0f;
};

}  // namespace engine
