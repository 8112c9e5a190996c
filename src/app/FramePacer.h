#pragma once
#include <chrono>

namespace app {

// Keeps frames at 60 a second of real time, so a service that answers after a real second is seen when a
// player would see it. Unpaced, it returns at once (scripted runs with --fast, tests, benchmarks).
class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    explicit FramePacer(bool paced);
    // Waits until the next frame is due.
    void WaitForNextFrame();
    // Whether the next frame is due already, so it goes before any more commands; never when unpaced.
    bool FrameDue() const;

private:
    bool paced_;
    std::chrono::steady_clock::time_point next_;  // when the next frame is due
};

}  // namespace app
