#pragma once
#include <functional>

namespace engine {

// Work posted from other threads (SDK answers) runs on the main thread at the start of the next frame,
// in the order posted.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what has been posted so far; called by the frame loop. Work posted while draining waits a frame.
    static void Drain();
    static bool IsMainThread();
    // Marks the calling thread as the main thread (the engine does this when it is created).
    static void BindToCurrentThread();
    static std::size_t Pending();
};

}  // namespace engine
