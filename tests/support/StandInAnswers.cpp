/*
 * Polls the main thread's pending count about every millisecond until it reaches `count`, giving
 * up after 20 seconds; a `count` of 0 succeeds at once.
 */
#include "support/StandInAnswers.h"

#include <chrono>
#include <thread>

#include "engine/MainThread.h"

namespace testing_support {

bool WaitForAnswers(std::size_t count) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (engine::MainThread::Pending() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace testing_support
