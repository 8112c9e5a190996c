#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "startup/Panel.h"
#include "startup/PanelTemplateList.h"

// The panel switcher: creates panels from their templates under one of the two canvases.
class UIManager : public engine::Component {
public:
    static UIManager* SharedManager();

    PanelTemplateList panelTemplateList;
    engine::Ref<engine::GameObject> GameCanvas;
    engine::Ref<engine::GameObject> AnimationCanvas;

    void Awake() override;

    // The new panel, or null for an id without a panel or without a template.
    engine::GameObject* LoadStorePanel(Panel panelId);
};
