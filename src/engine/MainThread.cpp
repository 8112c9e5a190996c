#include "engine/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/FatalError.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"

namespace engine {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    std::thread::id mainId = std::this_thread::get_id();
    std::function<void(double)> dueSupplier;
};
Queue& Q() {
    static Queue q;
    return q;
}
ResetHook resetQueue([] {
    std::lock_guard lock(Q().mutex);
    Q().work.clear();
    Q().mainId = std::this_thread::get_id();
}, ResetPhase::Engine);
// Time is all inline in its header, so a file of its own would never be linked in from the library and its
// reset hook would silently never register; it lives here, in a file the frame loop always pulls in.
ResetHook resetTime([] { Time::Reset(); }, ResetPhase::Engine);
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

std::optional<std::string> MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Q().mutex);
        batch.swap(Q().work);
    }
    std::optional<std::string> fatal;
    for (auto& w : batch) {
        try {
            w();
        } catch (const FatalError& e) {
            // The front-end tells the player; the log file keeps the details.
            Log::WriteQuietly(LogLevel::Error, fmt::format("exception in main-thread work: {}", e.what()));
            if (!fatal) fatal = e.what();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("exception in main-thread work: {}", e.what()));
        } catch (...) {
            Log::Error("exception in main-thread work");
        }
    }
    return fatal;
}

void MainThread::SetDueSupplier(std::function<void(double)> supplier) {
    std::lock_guard lock(Q().mutex);
    Q().dueSupplier = std::move(supplier);
}

void MainThread::AwaitDue(double unscaledTime) {
    std::function<void(double)> supplier;
    {
        std::lock_guard lock(Q().mutex);
        supplier = Q().dueSupplier;
    }
    // Called without the lock: what the supplier delivers is posted here.
    if (supplier) supplier(unscaledTime);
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
