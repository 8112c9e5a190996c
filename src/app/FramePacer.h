#pragma once
#include <chrono>

namespace app {

// Keeps frames at 60 a second of real time, so a service that answers after a real second is seen when a
// player would see it. Unpaced, it returns at once (scripted runs with --fast, tests, benchmarks).
class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    explicit FramePacer(bool paced) : paced_(paced), next_(std::chrono::steady_clock::now()) {}
    // Waits until the next frame is due.
    void WaitForNextFrame();

private:
    bool paced_;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace app
