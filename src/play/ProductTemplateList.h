#pragma once
#include <memory>
#include <vector>

#include "engine/Template.h"
#include "play/ProductTemplate.h"

// Every kind's models, in catalogue order, and the effect templates of the fighting modes.
class ProductTemplateList {
public:
    // Must not be empty: an unknown kind falls back to the first entry's egg.
    std::vector<std::shared_ptr<const ProductTemplate>> allProductTemplates;
    engine::Template DashParticleFxTemplate;
    engine::Template LevelUpFxTemplate;
    engine::Template CrownFxTemplate;
    engine::Template NPCKillFxTemplate;
    engine::Template PlayerDeathFxTemplate;
};
