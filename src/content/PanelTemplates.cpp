/*
 * Pairs panel ids with the templates that build them, for the UIManager in LoadingPanel.cpp to
 * hold.
 */
#include <string>

#include "content/AssetNames.h"
#include "content/MainScene.h"
#include "content/ParentingPanel.h"
#include "engine/GameObject.h"

namespace content {

engine::Template EmptyObject(const char* name) {
    // The lambda keeps the pointer, not the characters, so `name` must outlive the template, as a
    // literal does.
    return engine::Template{name, [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }};
}

PanelTemplateList PanelTemplates() {
    PanelTemplateList list;
    list.allTemplates.push_back({Panel::ParentingChoice, ParentingPanelTemplate()});
    list.allTemplates.push_back({Panel::ParentingItemGiver, ItemGiverPanelTemplate()});
    list.allTemplates.push_back({Panel::SpeakerPanel, SpeakerPanelTemplate()});
    return list;
}

}  // namespace content
