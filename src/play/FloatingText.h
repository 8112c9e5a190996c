#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// A short label with a picture that floats on the animation canvas for a second and goes.
class FloatingText : public engine::Component {
public:
    float duration = 1.0f;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> img;

    void Start() override;
    void Assign(const std::string& str, const std::string& spr);
};
