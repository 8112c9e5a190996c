#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Work posted from other threads (SDK answers) runs on the main thread at the start of the next frame,
// in the order posted. An engine::FatalError thrown by posted work stops the game exactly like one thrown
// by a component's callback (Engine::FatalMessage); any other exception is logged and the frame goes on.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what has been posted so far; called by the frame loop. Work posted while draining waits a frame.
    // An exception from one piece of work is logged and the rest still runs; the message of the first
    // engine::FatalError among them is answered, so the frame loop stops the game on it as it does for one
    // thrown by a component.
    static std::optional<std::string> Drain();

    // Something off the main thread that owes the queue work due by a moment of unscaled game time (the SDK
    // stand-ins in unpaced runs). Before each frame drains the queue, the frame loop calls AwaitDue with that
    // frame's Time::unscaledTime, and the supplier returns once everything due by then has been posted.
    // One supplier at a time; an empty one removes it.
    static void SetDueSupplier(std::function<void(double unscaledTime)> supplier);
    static void AwaitDue(double unscaledTime);
    static bool IsMainThread();
    // Marks the calling thread as the main thread (the engine does this when it is created).
    static void BindToCurrentThread();
    static std::size_t Pending();
};

}  // namespace engine
