#include "engine/GameObject.h"
#include "content/MainScene.h"

namespace content {

engine::Template EmptyObject(const char* name) {
    return engine::Template{name, [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }};
}

PanelTemplateList PanelTemplates() {
    PanelTemplateList list;
    list.allTemplates.push_back({Panel::ParentingChoice, EmptyObject(kParentingPanelName)});
    list.allTemplates.push_back({Panel::ParentingItemGiver, EmptyObject(kItemGiverPanelName)});
    list.allTemplates.push_back({Panel::SpeakerPanel, EmptyObject(kSpeakerPanelName)});
    return list;
}

}  // namespace content
