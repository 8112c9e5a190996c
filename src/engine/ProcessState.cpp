/*
 * Collects reset callbacks in one list behind a mutex and replays them grouped by phase.
 */
#include "engine/ProcessState.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Registered {
    ResetPhase phase;
    std::function<void()> reset;
};
// Built on first call, so a static initialiser in another source file can register before this
// file's own statics are set up.
std::vector<Registered>& Resets() {
    static std::vector<Registered> resets;
    return resets;
}
std::mutex& ResetMutex() {
    static std::mutex m;
    return m;
}
constexpr ResetPhase kPhases[] = {ResetPhase::Scene, ResetPhase::Threads, ResetPhase::Game, ResetPhase::Services,
                                  ResetPhase::Engine};
}  // namespace

void ProcessState::OnReset(std::function<void()> reset, ResetPhase phase) {
    std::lock_guard lock(ResetMutex());
    Resets().push_back({phase, std::move(reset)});
}

void ProcessState::ResetAll() {
    std::vector<Registered> copy;
    {
        // The lock covers only the copy: a reset that registers another would otherwise lock the
        // same non-recursive mutex twice. What it adds waits for the next ResetAll.
        std::lock_guard lock(ResetMutex());
        copy = Resets();
    }
    for (ResetPhase phase : kPhases)
        for (auto it = copy.rbegin(); it != copy.rend(); ++it)
            if (it->phase == phase) it->reset();
}

}  // namespace engine
