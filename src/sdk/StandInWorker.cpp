#include "sdk/StandInWorker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/ProcessState.h"

namespace sdk {
namespace {

using Clock = std::chrono::steady_clock;

struct WorkerState {
    std::mutex mutex;
    std::condition_variable changed;
    // Keyed by due time, then by arrival, so equal due times keep their order.
    struct Job {
        std::uint64_t generation;
        std::function<void()> run;
    };
    std::multimap<Clock::time_point, Job> jobs;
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

void RunWorker() {
    auto& w = W();
    std::unique_lock lock(w.mutex);
    while (!w.stopping) {
        if (w.jobs.empty()) {
            w.changed.wait(lock);
            continue;
        }
        auto first = w.jobs.begin();
        // A copy: while this waits, Stop() may clear the jobs and free the node the time sits in.
        const Clock::time_point due = first->first;
        if (Clock::now() < due) {
            w.changed.wait_until(lock, due);
            continue;
        }
        auto job = std::move(first->second);
        w.jobs.erase(first);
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
        lock.lock();
    }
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

engine::ResetHook resetWorker([] {
    ++Generation();
    StandInWorker::Stop();
});

}  // namespace

void StandInWorker::Schedule(double delaySeconds, std::function<void()> job) {
    if (!(delaySeconds >= 0.0)) delaySeconds = 0.0;
    // A latency from the configuration may be any finite number; past a year it is "never" all the same,
    // and the due time must stay within what the clock can count.
    constexpr double kLongestDelaySeconds = 365.0 * 24 * 3600;
    if (delaySeconds > kLongestDelaySeconds) delaySeconds = kLongestDelaySeconds;
    auto& w = W();
    std::lock_guard lock(w.mutex);
    if (!w.thread.joinable()) {
        w.stopping = false;
        w.thread = std::thread(RunWorker);
        w.threadId = w.thread.get_id();
    }
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    w.jobs.emplace(due, WorkerState::Job{Generation().load(), std::move(job)});
    w.changed.notify_all();
}

void StandInWorker::PostToMain(std::function<void()> work) {
    const auto generation = inJob ? jobGeneration : Generation().load();
    engine::MainThread::Post([generation, work = std::move(work)] {
        if (generation == Generation().load()) work();
    });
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
        w.jobs.clear();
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
