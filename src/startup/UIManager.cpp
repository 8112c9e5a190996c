/*
 * Keeps one process-wide UI manager and creates panels on request. The first instance to awake
 * becomes the shared one; the panel id then decides which canvas the template loads under.
 */
#include "startup/UIManager.h"

#include "engine/Engine.h"
#include "engine/ProcessState.h"

namespace {
engine::Ref<UIManager> sharedInstance;
engine::ResetHook resetUIManager([] { sharedInstance = {}; });
}  // namespace

UIManager* UIManager::SharedManager() { return sharedInstance.get(); }

void UIManager::Awake() {
    // Awake on the already registered instance passes this test, so only a second instance
    // destroys its own game object.
    if (sharedInstance && sharedInstance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    sharedInstance = this;
}

engine::GameObject* UIManager::LoadStorePanel(Panel panelId) {
    switch (panelId) {
        case Panel::ParentingChoice: return panelTemplateList.LoadTemplate(panelId, AnimationCanvas.get());
        case Panel::ParentingItemGiver:
        case Panel::SpeakerPanel: return panelTemplateList.LoadTemplate(panelId, GameCanvas.get());
    }
    return nullptr;
}
