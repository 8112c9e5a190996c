#pragma once
#include <functional>

namespace engine {

// When a reset runs, in this order. Phases keep a reset from depending on the order in which the linker
// happened to run the static initialisers that registered it.
enum class ResetPhase {
    // The scene goes first, every OnDestroy with it, while the game, its services and the engine (data
    // folder, prefs, log) are still the ones the scene ran with: an OnDestroy writes into its own test's
    // data folder, never into the next one's, and never reopens a store that was just closed.
    Scene,
    // Threads that answer the game (the SDK stand-ins' worker) stop, so nothing on its way reaches a fresh
    // singleton.
    Threads,
    // The game's singletons, caches and static flags; the default.
    Game,
    // The outside services' stand-ins and their trace files.
    Services,
    // The engine's own state: time, the main-thread queue, prefs, the data folder, the log. Last, so every
    // reset before it may still use the engine.
    Engine,
};

// The game keeps singletons and caches for the life of the process. Each of them registers how to forget
// itself here, so a test can start from a fresh process state without a new process.
class ProcessState {
public:
    // Registers a reset; typically called from a static initialiser next to the singleton it clears.
    static void OnReset(std::function<void()> reset, ResetPhase phase = ResetPhase::Game);
    // Runs every registered reset, phase by phase in the order above; within a phase, most recently
    // registered first. Tests only.
    static void ResetAll();
};

// Convenience for a file-scope registration: `static engine::ResetHook hook([] { instance = nullptr; });`
struct ResetHook {
    explicit ResetHook(std::function<void()> reset, ResetPhase phase = ResetPhase::Game) {
        ProcessState::OnReset(std::move(reset), phase);
    }
};

}  // namespace engine
