/*
 * Finds a panel's template by a linear search in list order and instantiates the first match.
 */
#include "startup/PanelTemplateList.h"

#include "engine/Engine.h"

engine::GameObject* PanelTemplateList::LoadTemplate(Panel panelId, engine::GameObject* parent) const {
    for (const PanelTemplate& entry : allTemplates)
        if (entry.panelId == panelId) return engine::Instantiate(entry.template_, parent);
    return nullptr;
}
