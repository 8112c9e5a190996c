#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Template.h"

class FloatingText;

// Puts floating labels on the animation canvas.
class FloatingTextSpawner : public engine::Component {
public:
    engine::Template floatingTextTemplate;  // its root carries a FloatingText

    // `index` is kept for the callers' sake; every label is made from the one template.
    FloatingText* Spawn(int index, const glm::vec2& anchorpos);
};
