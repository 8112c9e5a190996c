#include "model/LevelUpEvolve.h"

#include "engine/DebugLog.h"
#include "engine/ProcessState.h"
#include "model/Objects.h"
#include "model/ProductData.h"
#include "startup/Constants.h"

namespace {
std::unique_ptr<LevelUpEvolve> sharedInstance;
engine::ResetHook resetLevelUpEvolve([] { sharedInstance.reset(); });
}  // namespace

LevelUpEvolve* LevelUpEvolve::getInstance() {
    if (!sharedInstance) sharedInstance = create();
    return sharedInstance.get();
}

std::unique_ptr<LevelUpEvolve> LevelUpEvolve::create() {
    auto instance = std::make_unique<LevelUpEvolve>();
    instance->init();
    return instance;
}

bool LevelUpEvolve::init() { return true; }

void LevelUpEvolve::RaiseFighterLevel(ProductData& productData) {
    DBMyFighter& fighter = productData.myFighter;
    fighter.fighter_level += 1;
    // A tier the catalogue gives no increments for still counts the level, with nothing added.
    if (const auto& update = productData.fighterUpdateInfo) {
        fighter.power += update->power;
        fighter.health += update->health;
        fighter.attack += update->attack;
        fighter.defence += update->defence;
        fighter.speed += update->speed;
    }
    fighter.UpdateDatabase();
    productData.setFighterUpdatePrice();
}

void LevelUpEvolve::LevelUp(ProductData& productData, int levelUpValue, const Completion& LevelUpSuccess) {
    if (!productData.myProduct) {
        if (LevelUpSuccess) LevelUpSuccess(false);
        return;
    }
    const int levelBefore = Objects::ProductLevel(productData);
    productData.myProduct->my_level += levelUpValue;
    productData.myProduct->UpdateDatabase();
    if (Objects::ProductLevel(productData) != levelBefore) RaiseFighterLevel(productData);
    if (LevelUpSuccess) LevelUpSuccess(true);
}

void LevelUpEvolve::LevelUp(ProductData& productData, const Completion& LevelUpSuccess) {
    if (!productData.myProduct) {
        if (LevelUpSuccess) LevelUpSuccess(false);
        return;
    }
    productData.myProduct->my_level += Constants::divideValue;
    productData.myProduct->UpdateDatabase();
    RaiseFighterLevel(productData);
    if (LevelUpSuccess) LevelUpSuccess(true);
}

void LevelUpEvolve::EvolveUpdate(ProductData& productData) {
    if (!productData.fighterUpdateInfo) Log::L("empty");
    LevelUp(productData, Completion{});
}

void LevelUpEvolve::Evolve(const DBFighterEvolve& nextFighterEvolveInfo, ProductData& productData) {
    if (productData.myProduct) {
        productData.myProduct->my_tier += 1;
        productData.myProduct->UpdateDatabase();
    }
    DBMyFighter& fighter = productData.myFighter;
    fighter.power += nextFighterEvolveInfo.power;
    fighter.health += nextFighterEvolveInfo.health;
    fighter.attack += nextFighterEvolveInfo.attack;
    fighter.defence += nextFighterEvolveInfo.defence;
    fighter.speed += nextFighterEvolveInfo.speed;
    fighter.UpdateDatabase();
    productData.SetUpdateInfo();
}

void LevelUpEvolve::CheckforGoal() {}
