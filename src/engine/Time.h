#pragma once
#include <cstdint>

namespace engine {

// Frame timing, advanced by Engine::Tick. "Game time" is scaled by timeScale; waits and physics use it.
struct Time {
    static inline double deltaTime = 0.0;          // this frame's scaled time, seconds
    static inline double unscaledDeltaTime = 0.0;  // this frame's real time, seconds
    static inline double time = 0.0;               // game time since start, seconds
    static inline double unscaledTime = 0.0;
    static inline double timeScale = 1.0;
    static inline double fixedDeltaTime = 0.02;    // one physics step of game time
    static inline std::int64_t frameCount = 0;     // frames begun so far

    // Game time is a sum of many frame times; a wait, a tween's end or a physics step that falls due
    // "exactly" must not be missed by a rounding error of the sum. Waits and tweens share it so they agree.
    static constexpr double kDueSlack = 1e-9;

    static void Reset();
};

}  // namespace engine
