#include "app/FramePacer.h"

#include <thread>

namespace app {
namespace {
using Clock = std::chrono::steady_clock;
const Clock::duration kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePacer::kFrameSeconds));
}  // namespace

FramePacer::FramePacer(bool paced) : paced_(paced), next_(Clock::now() + kFrame) {}

void FramePacer::WaitForNextFrame() {
    if (!paced_) return;
    const auto now = Clock::now();
    // After a stall (a debugger, a suspended terminal) start afresh rather than racing to catch up.
    if (next_ < now - std::chrono::milliseconds(250)) next_ = now;
    std::this_thread::sleep_until(next_);
    next_ += kFrame;
}

bool FramePacer::FrameDue() const { return paced_ && Clock::now() >= next_; }

}  // namespace app
