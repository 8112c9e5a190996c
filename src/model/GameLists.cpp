/*
 * Keeps a non-owning pointer to the current lists, which a process-state reset returns to null.
 */
#include "model/GameLists.h"

#include "engine/ProcessState.h"

namespace {
GameLists* current = nullptr;
engine::ResetHook resetCurrent([] { current = nullptr; });
}  // namespace

GameLists* GameLists::Current() { return current; }

void GameLists::SetCurrent(GameLists* lists) { current = lists; }
