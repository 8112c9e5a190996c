#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

// The thread on which the SDK stand-ins produce their answers, as the real services answer from their own
// threads. Jobs run in the order they fall due; latency is real seconds, not game time.
class StandInWorker {
public:
    // Runs `job` on the worker thread once `delaySeconds` (>= 0) have passed. Starts the thread on first use.
    static void Schedule(double delaySeconds, std::function<void()> job);

    // Hands `work` to the main thread (engine::MainThread::Post). Work handed over before a process-state
    // reset is dropped, so an answer that was on its way never reaches the next test's fresh singletons.
    static void PostToMain(std::function<void()> work);

    // The id of the worker thread, for showing that answers are produced off the main thread.
    static std::thread::id ThreadId();

    // Drops every job that has not run yet and joins the thread. Also runs on a process-state reset.
    static void Stop();
};

// One stand-in's answers while a test holds them back: instead of waiting out their latency they wait until
// the test lets them all go, at the moment of game time it picks.
class AnswerHold {
public:
    // Schedules `answer` on the worker after `delaySeconds`, or keeps it back while `hold` is on.
    void Answer(bool hold, double delaySeconds, std::function<void()> answer);
    // Lets every kept answer go to the worker at once; returns how many there were.
    std::size_t Release();
    std::size_t Count() const;
    // Forgets the kept answers without running them.
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> held_;
};

}  // namespace sdk
