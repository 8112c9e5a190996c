#include "engine/GameObject.h"
#include "content/MainScene.h"

namespace content {
namespace {

engine::Template EmptyPanel(const char* name) {
    return engine::Template{name, [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }};
}

}  // namespace

PanelTemplateList PanelTemplates() {
    PanelTemplateList list;
    list.allTemplates.push_back({Panel::ParentingChoice, EmptyPanel(kParentingPanelName)});
    list.allTemplates.push_back({Panel::ParentingItemGiver, EmptyPanel(kItemGiverPanelName)});
    list.allTemplates.push_back({Panel::SpeakerPanel, EmptyPanel(kSpeakerPanelName)});
    return list;
}

}  // namespace content
