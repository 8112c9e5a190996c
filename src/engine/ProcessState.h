#pragma once
#include <functional>

namespace engine {

// The game keeps singletons and caches for the life of the process. Each of them registers how to forget
// itself here, so a test can start from a fresh process state without a new process.
class ProcessState {
public:
    // Registers a reset; typically called from a static initialiser next to the singleton it clears.
    static void OnReset(std::function<void()> reset);
    // Runs every registered reset, most recently registered first. Tests only.
    static void ResetAll();
};

// Convenience for a file-scope registration: `static engine::ResetHook hook([] { instance = nullptr; });`
struct ResetHook {
    explicit ResetHook(std::function<void()> reset) { ProcessState::OnReset(std::move(reset)); }
};

}  // namespace engine
