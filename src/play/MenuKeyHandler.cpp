/*
 * Polls for the key press each frame and loads scene 0.
 */
#include "play/MenuKeyHandler.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"

void MenuKeyHandler::Update() {
    if (engine::Input::GetKeyDown("left alt")) engine::SceneManager::LoadScene(0);
}
