#include "sdk/StandInWorker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"

namespace sdk {
namespace {

using Clock = std::chrono::steady_clock;

// Longer than any latency a stand-in is configured with, short enough that a due instant never overflows.
constexpr double kMaxDelaySeconds = 1e7;

struct WorkerState {
    std::mutex mutex;
    std::condition_variable changed;
    struct Job {
        std::uint64_t generation;
        std::function<void()> run;
    };
    // Keyed by due time, then by arrival, so equal due times keep their order. A job keeps the clock it was
    // scheduled on.
    std::multimap<Clock::time_point, Job> wallJobs;
    std::multimap<double, Job> gameJobs;
    StandInClock clock = StandInClock::WallClock;
    // Under GameTime: the unscaled game time the frame loop has reached, and whether it is waiting for the
    // jobs due by then (only then may they run).
    double gameNow = 0.0;
    bool delivering = false;
    bool running = false;  // a job is on the worker right now
    std::thread thread;
    std::thread::id threadId;
    bool stopping = false;
};

WorkerState& W() {
    static WorkerState w;
    return w;
}

std::atomic<std::uint64_t>& Generation() {
    static std::atomic<std::uint64_t> generation{0};
    return generation;
}

// The generation a running job was scheduled in: what it hands to the main thread belongs to that one, even
// when a reset happens while it runs.
thread_local std::uint64_t jobGeneration = 0;
thread_local bool inJob = false;

bool GameJobDue(const WorkerState& w) {
    return !w.gameJobs.empty() && w.gameJobs.begin()->first <= w.gameNow + engine::Time::kDueSlack;
}

void RunWorker() {
    auto& w = W();
    std::unique_lock lock(w.mutex);
    while (!w.stopping) {
        WorkerState::Job job;
        if (w.delivering && GameJobDue(w)) {
            auto first = w.gameJobs.begin();
            job = std::move(first->second);
            w.gameJobs.erase(first);
        } else if (!w.wallJobs.empty()) {
            auto first = w.wallJobs.begin();
            // A copy: while this waits, Stop() may clear the jobs and free the node the time sits in.
            const Clock::time_point due = first->first;
            if (Clock::now() < due) {
                w.changed.wait_until(lock, due);
                continue;
            }
            job = std::move(first->second);
            w.wallJobs.erase(first);
        } else {
            w.changed.wait(lock);
            continue;
        }
        w.running = true;
        lock.unlock();
        if (job.generation == Generation().load()) {
            jobGeneration = job.generation;
            inJob = true;
            try {
                job.run();
            } catch (const std::exception& e) {
                engine::Log::Error(fmt::format("SDK stand-in answer failed: {}", e.what()));
            }
            inJob = false;
        }
        job.run = nullptr;  // what the job held goes here, on its own thread, not under the lock
        lock.lock();
        w.running = false;
        w.changed.notify_all();
    }
}

void StartThreadLocked(WorkerState& w) {
    if (w.thread.joinable()) return;
    w.stopping = false;
    w.thread = std::thread(RunWorker);
    w.threadId = w.thread.get_id();
}

// Joins the worker at process exit too, so no thread outlives the statics it uses.
struct Joiner {
    Joiner() {
        // Built first, so they are destroyed after this joiner has stopped the thread; the main-thread
        // queue too, as the worker may be posting to it at exit.
        W();
        Generation();
        engine::MainThread::Pending();
    }
    ~Joiner() { StandInWorker::Stop(); }
};
Joiner joiner;

// Runs before the game's resets, so nothing a stand-in still had on its way reaches a fresh singleton.
engine::ResetHook resetWorker(
    [] {
        ++Generation();
        StandInWorker::Stop();
        StandInWorker::UseClock(StandInClock::WallClock);
        std::lock_guard lock(W().mutex);
        W().gameNow = 0.0;
    },
    engine::ResetPhase::Threads);

}  // namespace

void StandInWorker::Schedule(double delaySeconds, std::function<void()> job) {
    if (!(delaySeconds >= 0.0)) delaySeconds = 0.0;
    delaySeconds = std::min(delaySeconds, kMaxDelaySeconds);
    auto& w = W();
    std::lock_guard lock(w.mutex);
    StartThreadLocked(w);
    WorkerState::Job entry{Generation().load(), std::move(job)};
    if (w.clock == StandInClock::GameTime) {
        w.gameJobs.emplace(w.gameNow + delaySeconds, std::move(entry));
    } else {
        auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
        w.wallJobs.emplace(due, std::move(entry));
    }
    w.changed.notify_all();
}

void StandInWorker::PostToMain(std::function<void()> work) {
    const auto generation = inJob ? jobGeneration : Generation().load();
    engine::MainThread::Post([generation, work = std::move(work)] {
        if (generation == Generation().load()) work();
    });
}

void StandInWorker::UseClock(StandInClock clock) {
    {
        std::lock_guard lock(W().mutex);
        W().clock = clock;
        // Scheduling reads the frame loop's last moment; from the first frame on it is the engine's clock.
        if (clock == StandInClock::GameTime) W().gameNow = engine::Time::unscaledTime;
    }
    if (clock == StandInClock::GameTime)
        engine::MainThread::SetDueSupplier([](double unscaledTime) { DeliverDue(unscaledTime); });
    else
        engine::MainThread::SetDueSupplier(nullptr);
}

StandInClock StandInWorker::Clock() {
    std::lock_guard lock(W().mutex);
    return W().clock;
}

double StandInWorker::Now() {
    std::lock_guard lock(W().mutex);
    if (W().clock == StandInClock::GameTime) return W().gameNow;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void StandInWorker::DeliverDue(double unscaledTime) {
    auto& w = W();
    std::unique_lock lock(w.mutex);
    // The clock only moves on: a frame never takes back what an earlier one was owed.
    if (unscaledTime > w.gameNow) w.gameNow = unscaledTime;
    if (!GameJobDue(w) || !w.thread.joinable()) return;
    w.delivering = true;
    w.changed.notify_all();
    // Jobs may schedule more for this same moment; they run in this same wait.
    w.changed.wait(lock, [&w] { return w.stopping || (!w.running && !GameJobDue(w)); });
    w.delivering = false;
}

std::thread::id StandInWorker::ThreadId() {
    std::lock_guard lock(W().mutex);
    return W().threadId;
}

void StandInWorker::Stop() {
    auto& w = W();
    std::thread thread;
    {
        std::lock_guard lock(w.mutex);
        w.stopping = true;
        w.wallJobs.clear();
        w.gameJobs.clear();
        thread = std::move(w.thread);
        w.changed.notify_all();
    }
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    else if (thread.joinable()) thread.detach();
}

void AnswerHold::Answer(bool hold, double delaySeconds, std::function<void()> answer) {
    if (!hold) {
        StandInWorker::Schedule(delaySeconds, std::move(answer));
        return;
    }
    std::lock_guard lock(mutex_);
    held_.push_back(std::move(answer));
}

std::size_t AnswerHold::Release() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(mutex_);
        held.swap(held_);
    }
    for (auto& answer : held) StandInWorker::Schedule(0.0, std::move(answer));
    return held.size();
}

std::size_t AnswerHold::Count() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

void AnswerHold::Clear() {
    std::lock_guard lock(mutex_);
    held_.clear();
}

}  // namespace sdk
