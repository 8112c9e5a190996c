#include "model/LevelUpEvolve.h"

#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/DebugLog.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "model/DecimalText.h"
#include "model/FighterStatistics.h"
#include "model/Objects.h"
#include "model/ProductData.h"
#include "model/ResourceIndex.h"
#include "model/ResourcesData.h"
#include "store/Constants.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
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

// The age and the fighter level it brings are one change: the owned row and the fighter row reach the file
// together or not at all, and the dragon in memory follows only once they have.
void LevelUpEvolve::AgeBy(ProductData& productData, int months, bool raiseAlways) {
    DBMyProduct product = *productData.myProduct;
    const int levelBefore = Objects::ProductLevel(productData);
    product.my_level += months;
    const bool raise = raiseAlways || Objects::ProductLevel(product) != levelBefore;
    DBMyFighter fighter = productData.myFighter;
    if (raise) {
        fighter.fighter_level += 1;
        // A tier the catalogue gives no increments for still counts the level, with nothing added.
        if (const auto& update = productData.fighterUpdateInfo) AddFighterStatistics(fighter, *update);
    }
    store::Transaction change(store::Connection(store::DatabaseFile::Player));
    product.UpdateDatabase();
    if (raise) fighter.UpdateDatabase();
    change.Commit([&productData, product = std::move(product), fighter = std::move(fighter), raise] {
        productData.myProduct = product;
        if (!raise) return;
        productData.myFighter = fighter;
        productData.setFighterUpdatePrice();
    });
}

void LevelUpEvolve::LevelUp(ProductData& productData, int levelUpValue, const Completion& LevelUpSuccess) {
    if (!productData.myProduct) {
        if (LevelUpSuccess) LevelUpSuccess(false);
        return;
    }
    AgeBy(productData, levelUpValue, false);
    if (LevelUpSuccess) LevelUpSuccess(true);
}

void LevelUpEvolve::LevelUp(ProductData& productData, const Completion& LevelUpSuccess) {
    if (!productData.myProduct) {
        if (LevelUpSuccess) LevelUpSuccess(false);
        return;
    }
    AgeBy(productData, Constants::divideValue, true);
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
        // Blanks around a number are read as the purse reads them.
        const std::optional<int> index = model_text::ReadDecimal(model_text::TrimBlanks(parts[0]));
        const std::optional<int> amount = model_text::ReadDecimal(model_text::TrimBlanks(parts[1]));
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
    // Past the last tier there is no row to evolve into: the empty record's absent price must not make the
    // step free.
    if (next->fighter_evolve_id == 0) {
        engine::Log::Warn(fmt::format("Dragon {} is in its last tier ({}); it cannot evolve further",
                                      productData.myProduct->my_productid, productData.myProduct->my_tier));
        if (EvolveSuccess) EvolveSuccess(false);
        return;
    }
    const std::string price = EvolvePriceInBucks(next->evolve_price.value_or(""));
    ResourcesData* purse = ResourcesData::SharedManager();
    if (!purse->CheckResourceAvailable(price, true)) {
        if (EvolveSuccess) EvolveSuccess(false);
        return;
    }
    // The price, the tier and the statistics are one change. A price without materials costs nothing, and the
    // evolve goes ahead.
    store::Transaction change(store::Connection(store::DatabaseFile::Player));
    purse->AddResourceToBuy(price);
    Evolve(*next, productData);
    change.Commit();
    if (EvolveSuccess) EvolveSuccess(true);
}

void LevelUpEvolve::Evolve(const DBFighterEvolve& nextFighterEvolveInfo, ProductData& productData) {
    std::optional<DBMyProduct> product = productData.myProduct;
    if (product) product->my_tier += 1;
    DBMyFighter fighter = productData.myFighter;
    AddFighterStatistics(fighter, nextFighterEvolveInfo);
    store::Transaction change(store::Connection(store::DatabaseFile::Player));
    if (product) product->UpdateDatabase();
    fighter.UpdateDatabase();
    change.Commit([&productData, product = std::move(product), fighter = std::move(fighter)] {
        productData.myProduct = product;
        productData.myFighter = fighter;
        productData.SetUpdateInfo();
    });
}

void LevelUpEvolve::CheckforGoal() {}
