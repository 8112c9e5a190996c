#include "app/FramePacer.h"

#include <thread>

namespace app {
namespace {
const FramePacer::Clock::duration kFrame =
    std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(FramePacer::kFrameSeconds));
}  // namespace

FramePacer::TimeSource FramePacer::MachineClock() {
    return {[] { return Clock::now(); }, [](Clock::time_point until) { std::this_thread::sleep_until(until); }};
}

FramePacer::FramePacer(bool paced, TimeSource time) : paced_(paced), time_(std::move(time)), next_(time_.now() + kFrame) {}

void FramePacer::WaitForNextFrame() {
    if (!paced_) return;
    const auto now = time_.now();
    // After a stall (a debugger, a suspended terminal) start afresh rather than racing to catch up.
    if (next_ < now - std::chrono::milliseconds(250)) next_ = now;
    if (now < next_) time_.sleepUntil(next_);
    next_ += kFrame;
}

bool FramePacer::FrameDue() const { return paced_ && time_.now() >= next_; }

}  // namespace app
