#pragma once
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Sequence.h"

// Runs a glow along a sign's letters, 0.04 s a letter, switching between yellow and white each pass.
// Starts afresh each time the sign becomes active.
class SignText : public engine::Component {
public:
    int l = 0;
    glm::vec4 c{1.0f, 0.92f, 0.016f, 1.0f};

    // The engine has no "became active" call: a frame in which this sign is updated after one in which it
    // was not is the moment it became active.
    void Update() override;
    void OnEnable();

private:
    engine::Sequence Chase();
    std::int64_t lastUpdateFrame_ = -2;
};
