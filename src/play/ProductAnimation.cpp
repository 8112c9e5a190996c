/*
 * Turns a product id and an age stage into a model in the scene. The id is matched as decimal text
 * against the names in productTemplateList, the matching entry chooses the template for the stage,
 * and the object getters instantiate it. Callers reach the component through SharedManager, which
 * gives null until Awake has run.
 */
#include "play/ProductAnimation.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/ProcessState.h"
#include "engine/Ref.h"
#include "model/Objects.h"
#include "model/ProductData.h"
#include "startup/AppDelegate.h"
#include "startup/Constants.h"

namespace {
engine::Ref<ProductAnimation> sharedInstance;
engine::ResetHook resetProductAnimation([] { sharedInstance = {}; });
// GetProductTemplate returns a reference, so its empty result must be an object that outlives the
// call.
const engine::Template kNoTemplate;
}  // namespace

ProductAnimation* ProductAnimation::SharedManager() { return sharedInstance.get(); }

void ProductAnimation::Awake() {
    // The first component to wake keeps the role. A later one destroys its whole game object and
    // leaves the shared pointer as it was.
    if (sharedInstance && sharedInstance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    sharedInstance = this;
}

const engine::Template& ProductAnimation::GetProductTemplate(int productId, int ageLevel) const {
    const auto& all = productTemplateList.allProductTemplates;
    const std::string name = std::to_string(productId);
    // Null entries are skipped, and names are compared as text: id 2358 matches "2358" but not
    // "02358".
    for (const auto& entry : all)
        if (entry && entry->name == name) return entry->GetProductTemplate(ageLevel);
    // The content always ships at least the start dragon; without any kind there is nothing to show.
    if (all.empty() || !all.front()) return kNoTemplate;
    // Stage 0 is requested whatever ageLevel was, so an unknown kind at stage 4 still gives an
    // egg.
    return all.front()->GetProductTemplate(0);
}

int ProductAnimation::GetProductId(int productId) const {
    const std::string name = std::to_string(productId);
    for (const auto& entry : productTemplateList.allProductTemplates)
        if (entry && entry->name == name) return productId;
    return AppDelegate::StartProductId();
}

engine::GameObject* ProductAnimation::GetEggNest() { return engine::Instantiate(preEggNest, &gameObject()); }

engine::GameObject* ProductAnimation::GetAnimObject(int productId, int myAgelevel, bool isProductHolder,
                                                    engine::GameObject* parent) {
    const engine::Template& original = GetProductTemplate(productId, myAgelevel);
    return engine::Instantiate(original, isProductHolder ? &gameObject() : parent);
}

engine::GameObject* ProductAnimation::GetAnimObject(const ProductData& productData, bool isProductHolder) {
    return GetAnimObject(productData.productInfo.productid, Objects::ProductAgeLevel(productData), isProductHolder,
                         nullptr);
}

engine::GameObject* ProductAnimation::SetPlayerTexture(engine::GameObject* animObject, int, int) { return animObject; }

void ProductAnimation::SetAnimation(engine::GameObject* animObject, AnimationType animationType) {
    if (!animObject) return;
    auto* animator = animObject->GetComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    switch (animationType) {
        case AnimationType::Walk: animator->SetTrigger("Walk"); break;
        case AnimationType::Attack: animator->SetTrigger("Attack"); break;
        case AnimationType::Idle: animator->SetTrigger("Idle"); break;
    }
}

engine::GameObject* ProductAnimation::GetFighterObject(int productId, int myAgelevel, engine::GameObject* position,
                                                       bool isProductHolder, engine::GameObject* parent) {
    const engine::Template& original = GetProductTemplate(productId, myAgelevel);
    // parent counts only on this path and position only on the one below, where the object is
    // created without a parent and then takes over position's local placement.
    if (!isProductHolder) return engine::Instantiate(original, parent);
    engine::GameObject* object = engine::Instantiate(original, nullptr);
    if (object && position) {
        object->transform().localPosition = position->transform().localPosition;
        object->transform().localRotation = position->transform().localRotation;
    }
    return object;
}

std::string ProductAnimation::GetAnimTemplatePath(int productId, int myAgelevel) const {
    // Stage C never had models of its own; it borrows stage B's.
    const std::string suffix = myAgelevel == 3 ? "b" : Objects::ProductAgeSuffix(myAgelevel);
    // Kind 2358 at stage 3 gives "2358b".
    return std::to_string(productId) + suffix;
}

void ProductAnimation::SetAnimScale(engine::GameObject* animObject, int myAgelevel) {
    if (!animObject || animObject->transform().childCount() == 0) return;
    float scale = 1.0f;
    if (myAgelevel == 1) scale = 0.75f;
    else if (myAgelevel == 2) scale = 0.9f;
    else if (myAgelevel == 3) scale = 1.05f;
    // The scale goes on the first child and replaces what was there, so the root keeps its own
    // scale and repeated calls do not add up.
    animObject->transform().GetChild(0)->localScale = glm::vec3(scale);
}

int ProductAnimation::GetMaxProductLevel() const {
    const AppDelegate* app = AppDelegate::SharedManager();
    if (!app) return 0;
    int best = 0;
    // The quotient is an int, so any remainder is dropped: with a divisor of 10, a my_level of 47
    // would count as 4. Products without myProduct are passed over, and the result is 0 when none
    // has one.
    for (const auto& product : app->allProductData)
        if (product && product->myProduct) best = std::max(best, product->myProduct->my_level / Constants::divideValue);
    return best;
}
