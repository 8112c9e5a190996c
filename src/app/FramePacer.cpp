#include "app/FramePacer.h"

#include <thread>

namespace app {

void FramePacer::WaitForNextFrame() {
    if (!paced_) return;
    using clock = std::chrono::steady_clock;
    next_ += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto now = clock::now();
    // After a stall (a debugger, a suspended terminal) start afresh rather than racing to catch up.
    if (next_ < now - std::chrono::milliseconds(250)) next_ = now;
    std::this_thread::sleep_until(next_);
}

}  // namespace app
