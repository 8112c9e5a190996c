#pragma once
#include <chrono>
#include <functional>

namespace app {

// Keeps frames at 60 a second of real time, so a service that answers after a real second is seen when a
// player would see it. Unpaced, it returns at once (scripted runs with --fast, tests, benchmarks).
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Where real time comes from; the machine's clock unless a test steps one of its own.
    struct TimeSource {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };
    static TimeSource MachineClock();

    explicit FramePacer(bool paced, TimeSource time = MachineClock());
    // Waits until the next frame is due.
    void WaitForNextFrame();
    // Whether the next frame is due already, so it goes before any more commands; never when unpaced.
    bool FrameDue() const;
    bool paced() const { return paced_; }

private:
    bool paced_;
    TimeSource time_;
    Clock::time_point next_;  // when the next frame is due
};

}  // namespace app
