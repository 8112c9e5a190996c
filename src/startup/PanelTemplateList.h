#pragma once
#include <vector>

#include "startup/PanelTemplate.h"

namespace engine {
class GameObject;
}

class PanelTemplateList {
public:
    std::vector<PanelTemplate> allTemplates;

    // A copy of the first template for `panelId`, under `parent` (the scene root when null); null when no
    // template has that id.
    engine::GameObject* LoadTemplate(Panel panelId, engine::GameObject* parent) const;
};
