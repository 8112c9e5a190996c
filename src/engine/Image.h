#pragma once
#include <algorithm>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {

// A UI picture. A progress bar is an Image whose fill amount says how much of it is drawn.
class Image : public Component {
public:
    float fillAmount() const { return fillAmount_; }
    // Kept within 0 to 1 whatever the caller hands in, as the game's bars expect.
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

    std::string sprite;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
