/*
 * Keeps the lines in one process-wide list; Take swaps it with an empty one, so a line is handed
 * over once, and a reset drops those still waiting.
 */
#include "engine/Narration.h"

#include "engine/ProcessState.h"

namespace engine {
namespace {
std::vector<std::string> lines;
ResetHook resetNarration([] { lines.clear(); }, ResetPhase::Engine);
}  // namespace

void Narration::Say(std::string line) { lines.push_back(std::move(line)); }

std::vector<std::string> Narration::Take() {
    std::vector<std::string> taken;
    taken.swap(lines);
    return taken;
}

const std::vector<std::string>& Narration::Pending() { return lines; }

}  // namespace engine
