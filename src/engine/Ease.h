#pragma once

namespace engine {

// How a tween's progress is shaped over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

// The eased progress for a linear progress t in [0, 1]: 0 at 0 and 1 at 1 for every ease (the back eases
// overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace engine
