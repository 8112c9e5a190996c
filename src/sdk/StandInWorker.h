#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

// What a stand-in's latency is measured in.
enum class StandInClock {
    // Real seconds: a player's real-time run (the window, a paced text mode). The default.
    WallClock,
    // Unscaled game seconds (engine::Time::unscaledTime): unpaced runs (--fast). A job due at game time t is
    // run on the worker thread, and whatever it hands to the main thread is queued, before the first frame
    // whose unscaled time has reached t begins its main-thread step; so the same seed and script give the
    // same frames, events and files however fast the machine is.
    GameTime,
};

// The thread on which the SDK stand-ins produce their answers, as the real services answer from their own
// threads. Jobs run in the order they fall due.
//
// A new stand-in: schedule each answer with Schedule(latency, job) (or through an AnswerHold, so tests can
// hold it back), end its Task or PostToMain its callbacks from inside the job, and register a process-state
// reset. The clock, and with it repeatable fast runs, comes for free.
class StandInWorker {
public:
    // Runs `job` on the worker thread once `delaySeconds` (>= 0; anything else counts as 0) have passed on the
    // clock in use (UseClock). Starts the thread on first use. Under GameTime a job runs only while the frame
    // loop waits for it, never while the main thread runs game code.
    static void Schedule(double delaySeconds, std::function<void()> job);

    // Hands `work` to the main thread (engine::MainThread::Post). Work handed over before a process-state
    // reset is dropped, so an answer that was on its way never reaches the next test's fresh singletons.
    static void PostToMain(std::function<void()> work);

    // Picks the clock of the jobs scheduled from now on: once at start, before the scene exists (the game's
    // front-end), or in a test. A process-state reset goes back to WallClock.
    static void UseClock(StandInClock clock);
    static StandInClock Clock();
    // The present on that clock, in seconds: under GameTime the unscaled game time the frame loop has
    // reached, under WallClock the machine's steady clock. For a stand-in's own ages (a cache's, an
    // advert's), so they count like its latencies.
    static double Now();

    // Under GameTime: runs on the worker every job due by `unscaledTime`, including those the jobs schedule
    // for that moment, and returns once they have all ended. The frame loop calls it before each frame's
    // main-thread step (engine::MainThread::AwaitDue); tests that step the clock by hand may too.
    static void DeliverDue(double unscaledTime);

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
    // Lets every kept answer go to the worker at once (due now on the clock in use); returns how many there were.
    std::size_t Release();
    std::size_t Count() const;
    // Forgets the kept answers without running them.
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> held_;
};

}  // namespace sdk
