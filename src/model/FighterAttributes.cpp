/*
 * Fills a set of five fighting statistics, either copied from an existing dragon or computed from
 * catalogue rows for a given level. The Create overloads build a value and hand it to the matching
 * Init, whose result they can ignore because it is true on each path. The catalogue overloads
 * converge on the Init that takes both rows, which starts from the base values and then climbs the
 * tiers.
 */
#include "model/FighterAttributes.h"

#include <algorithm>
#include <utility>

#include "model/FighterStatistics.h"
#include "model/ProductData.h"
#include "store/DBFighterEvolve.h"
#include "store/DBFighterInfo.h"
#include "store/DBFighterUpdate.h"
#include "store/DBProductInfo.h"

namespace {
// Tiers a fighter can climb through; levels past the last one's capacity earn nothing more.
constexpr int kTierCount = 6;
}  // namespace

void FighterAttributes::SetDefaultValues() {
    power = defaultPower;
    attack = defaultAttack;
    defence = defaultDefence;
    health = defaultHealth;
    speed = defaultSpeed;
}

FighterAttributes FighterAttributes::Create() {
    FighterAttributes attributes;
    attributes.Init();
    return attributes;
}

bool FighterAttributes::Init() { return true; }

FighterAttributes FighterAttributes::Create(std::shared_ptr<ProductData> _productData) {
    FighterAttributes attributes;
    attributes.Init(std::move(_productData));
    return attributes;
}

bool FighterAttributes::Init(std::shared_ptr<ProductData> _productData) {
    productData = std::move(_productData);
    if (!productData) {
        SetDefaultValues();
        return true;
    }
    // The numbers are copied here, so later changes to the dragon show only after another Init.
    const DBMyFighter& fighter = productData->myFighter;
    power = fighter.power;
    attack = fighter.attack;
    defence = fighter.defence;
    health = fighter.health + fighter.defence;
    speed = fighter.speed;
    return true;
}

FighterAttributes FighterAttributes::Create(const DBProductInfo* _productInfo, int fighterLevel) {
    FighterAttributes attributes;
    attributes.Init(_productInfo, fighterLevel);
    return attributes;
}

bool FighterAttributes::Init(const DBProductInfo* _productInfo, int fighterLevel) {
    if (!_productInfo) return true;
    return Init(_productInfo, DBFighterInfo::GetFighterInfo(_productInfo->productid), fighterLevel);
}

FighterAttributes FighterAttributes::Create(int productId, int fighterLevel) {
    FighterAttributes attributes;
    attributes.Init(productId, fighterLevel);
    return attributes;
}

bool FighterAttributes::Init(int productId, int fighterLevel) {
    // The address of a reference is not null, so on this path only a missing fighter row leads to
    // the default values.
    return Init(&DBProductInfo::GetProductInfo(productId), DBFighterInfo::GetFighterInfo(productId), fighterLevel);
}

FighterAttributes FighterAttributes::Create(const DBProductInfo* _productInfo, const DBFighterInfo* _fighterInfo,
                                            int fighterLevel) {
    FighterAttributes attributes;
    attributes.Init(_productInfo, _fighterInfo, fighterLevel);
    return attributes;
}

bool FighterAttributes::Init(const DBProductInfo* _productInfo, const DBFighterInfo* _fighterInfo,
                             int fighterLevel) {
    if (!_productInfo || !_fighterInfo) {
        SetDefaultValues();
        return true;
    }
    power = _fighterInfo->power;
    attack = _fighterInfo->attack;
    defence = _fighterInfo->defence;
    health = _fighterInfo->health + _fighterInfo->defence;
    speed = _fighterInfo->speed;

    // Level 1 is the base row itself, so a level of 1 or below skips the loop.
    int remaining = fighterLevel - 1;
    int previousCapacity = 0;
    // Capacities are running totals. With 10 and then 25, level 15 leaves 14 levels to earn: tier
    // 0 takes 10 and tier 1 the other 4, out of its 15. Stopping at 0 remaining also keeps the
    // clamp's upper bound from dropping below its lower one.
    for (int tier = 0; tier < kTierCount && remaining > 0; ++tier) {
        const std::shared_ptr<DBFighterEvolve> evolve = DBFighterEvolve::Create(tier, _productInfo->rarity);
        const DBFighterUpdate* update = DBFighterUpdate::Create(tier, _productInfo->rarity);
        // Capacities that do not grow (a tier the catalogue lacks reads as 0) give the tier no levels
        // rather than taking levels back.
        const int taken = std::clamp(evolve->level_capacity - previousCapacity, 0, remaining);
        previousCapacity = evolve->level_capacity;
        remaining -= taken;
        // A tier without increments adds nothing per level.
        if (update) AddFighterStatistics(*this, *update, taken);
        // The bonus needs a level left over: with a capacity of 10, level 11 uses up the tier
        // without earning it, and level 12 earns it.
        if (remaining >= 1) AddFighterStatistics(*this, *evolve);
    }
    return true;
}
