#include "model/LevelUpEvolve.h"

#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/DebugLog.h"
#include "engine/ProcessState.h"
#include "model/DecimalText.h"
#include "model/FighterStatistics.h"
#include "model/Objects.h"
#include "model/ProductData.h"
#include "model/ResourceIndex.h"
#include "model/ResourcesData.h"
#include "startup/Constants.h"
#include "store/TextPieces.h"

namespace {

using store::SplitKeepingEmpty;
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
    if (const auto& update = productData.fighterUpdateInfo) AddFighterStatistics(fighter, *update);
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

std::string LevelUpEvolve::EvolvePriceInBucks(const std::string& evolvePrice) {
    std::string price;
    for (std::string_view piece : SplitKeepingEmpty(evolvePrice, ';')) {
        const std::vector<std::string_view> parts = SplitKeepingEmpty(piece, ',');
        if (parts.size() != 2) continue;
        const std::optional<int> index = model_text::ReadDecimal(parts[0]);
        const std::optional<int> amount = model_text::ReadDecimal(parts[1]);
        if (!index || !amount) continue;
        if (*index == ToInt(ResourceIndex::evoMatarialsIndex))
            price = fmt::format("{},{}", ToInt(ResourceIndex::bucksIndex), *amount);
    }
    return price;
}

void LevelUpEvolve::Evolve(ProductData& productData, const Completion& EvolveSuccess) {
    if (!productData.myProduct) {
        if (EvolveSuccess) EvolveSuccess(false);
        return;
    }
    const std::shared_ptr<DBFighterEvolve> next =
        DBFighterEvolve::Create(productData.myProduct->my_tier + 1, productData.productInfo.rarity);
    const std::string price = EvolvePriceInBucks(next->evolve_price.value_or(""));
    ResourcesData* purse = ResourcesData::SharedManager();
    if (!purse->CheckResourceAvailable(price, true)) {
        if (EvolveSuccess) EvolveSuccess(false);
        return;
    }
    // A price without materials costs nothing, and the evolve goes ahead.
    purse->AddResourceToBuy(price);
    Evolve(*next, productData);
    if (EvolveSuccess) EvolveSuccess(true);
}

void LevelUpEvolve::Evolve(const DBFighterEvolve& nextFighterEvolveInfo, ProductData& productData) {
    if (productData.myProduct) {
        productData.myProduct->my_tier += 1;
        productData.myProduct->UpdateDatabase();
    }
    DBMyFighter& fighter = productData.myFighter;
    AddFighterStatistics(fighter, nextFighterEvolveInfo);
    fighter.UpdateDatabase();
    productData.SetUpdateInfo();
}

void LevelUpEvolve::CheckforGoal() {}
