#include "engine/ProcessState.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
std::mutex& ResetMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

void ProcessState::OnReset(std::function<void()> reset) {
    std::lock_guard lock(ResetMutex());
    Resets().push_back(std::move(reset));
}

void ProcessState::ResetAll() {
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard lock(ResetMutex());
        copy = Resets();
    }
    // Game state registers after engine state, so undoing in reverse lets the game's resets still use the engine.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace engine
