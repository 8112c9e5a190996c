#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {

// A line of UI text. The front-ends draw `text`; the game only ever sets it.
class Text : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 24;
};

}  // namespace engine
