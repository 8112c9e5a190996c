#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "play/AnimationType.h"
#include "play/ProductTemplateList.h"

class ProductData;

// The scene's source of dragon models: builds the egg or grown model of a kind and stage, in the variant of
// the environment on show, and the nest under an egg. One per scene; a second copy removes itself.
class ProductAnimation : public engine::Component {
public:
    static ProductAnimation* SharedManager();

    ProductTemplateList productTemplateList;
    engine::Template preEggNest;

    void Awake() override;

    // The model template of the kind named productId at that stage; the first kind's egg for an unknown kind
    // (and an empty template when there are no kinds at all, which the content never ships).
    const engine::Template& GetProductTemplate(int productId, int ageLevel) const;
    // productId when a kind is named after it, otherwise the start dragon's id.
    int GetProductId(int productId) const;
    // A new nest under this component's object.
    engine::GameObject* GetEggNest();
    // A new model: under this component's object when isProductHolder, else under parent (the scene root
    // when none).
    engine::GameObject* GetAnimObject(int productId, int myAgelevel, bool isProductHolder,
                                      engine::GameObject* parent = nullptr);
    // The same for a dragon: its kind and its age stage, with no parent.
    engine::GameObject* GetAnimObject(const ProductData& productData, bool isProductHolder);
    engine::GameObject* SetPlayerTexture(engine::GameObject* animObject, int productId, int myAgelevel);
    // Fires the trigger of the animation type on the first animator on or below the model; nothing without.
    void SetAnimation(engine::GameObject* animObject, AnimationType animationType);

    // Kept for the fighting modes; the parenting play does not call them.
    engine::GameObject* GetFighterObject(int productId, int myAgelevel, engine::GameObject* position,
                                         bool isProductHolder, engine::GameObject* parent = nullptr);
    std::string GetAnimTemplatePath(int productId, int myAgelevel) const;
    void SetAnimScale(engine::GameObject* animObject, int myAgelevel);
    int GetMaxProductLevel() const;
    const engine::Template& GetDashParticleFxTemplate() const { return productTemplateList.DashParticleFxTemplate; }
    const engine::Template& GetLevelUpFxTemplate() const { return productTemplateList.LevelUpFxTemplate; }
    const engine::Template& GetCrownFxTemplate() const { return productTemplateList.CrownFxTemplate; }
    const engine::Template& GetNPCKillFxTemplate() const { return productTemplateList.NPCKillFxTemplate; }
    const engine::Template& GetPlayerDeathFxTemplate() const { return productTemplateList.PlayerDeathFxTemplate; }
};
