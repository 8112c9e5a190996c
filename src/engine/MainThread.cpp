#include "engine/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"

namespace engine {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    std::thread::id mainId = std::this_thread::get_id();
};
Queue& Q() {
    static Queue q;
    return q;
}
ResetHook resetQueue([] {
    std::lock_guard lock(Q().mutex);
    Q().work.clear();
    Q().mainId = std::this_thread::get_id();
});
// Time is all inline in its header, so a file of its own would never be linked in from the library and its
// reset hook would silently never register; it lives here, in a file the frame loop always pulls in.
ResetHook resetTime([] { Time::Reset(); });
}  // namespace

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = 0.0;
    timeScale = 1.0;
    fixedDeltaTime = 0.02;
    frameCount = 0;
}

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(Q().mutex);
    Q().work.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Q().mutex);
        batch.swap(Q().work);
    }
    for (auto& w : batch) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("exception in main-thread work: {}", e.what()));
        } catch (...) {
            Log::Error("exception in main-thread work");
        }
    }
}

bool MainThread::IsMainThread() {
    std::lock_guard lock(Q().mutex);
    return std::this_thread::get_id() == Q().mainId;
}

void MainThread::BindToCurrentThread() {
    std::lock_guard lock(Q().mutex);
    Q().mainId = std::this_thread::get_id();
}

std::size_t MainThread::Pending() {
    std::lock_guard lock(Q().mutex);
    return Q().work.size();
}

}  // namespace engine
