/*
 * Makes a label under the UI manager's animation canvas, or with a null parent when there is no UI
 * manager; callers must be ready for a null result.
 */
#include "play/FloatingTextSpawner.h"

#include "engine/Engine.h"
#include "play/FloatingText.h"
#include "startup/UIManager.h"

FloatingText* FloatingTextSpawner::Spawn(int /*index*/, const glm::vec2& anchorpos) {
    UIManager* ui = UIManager::SharedManager();
    engine::GameObject* canvas = ui ? ui->AnimationCanvas.get() : nullptr;
    engine::GameObject* label = engine::Instantiate(floatingTextTemplate, canvas);
    if (!label) return nullptr;
    label->transform().localPosition = {anchorpos.x, anchorpos.y, 0.0f};
    return label->GetComponent<FloatingText>();
}
