/*
 * Loads, creates, buys, changes and removes dragons, keeping the rows in the player file and the
 * lists on GameLists in step. Init puts a dragon together from an owned row or a fighter row and
 * completes it with catalogue rows, skills and care values. A new owned dragon takes the other way
 * round: its two rows are written in one transaction, and the commit step reads them back through
 * AddProductData into one of the two lists. The look-ups walk those lists, so they find nothing
 * until ReloadProductData or AddProductData has filled them.
 */
#include "model/ProductData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "model/DecimalText.h"
#include "model/FighterAttributes.h"
#include "model/GameLists.h"
#include "model/ResourcesData.h"
#include "services/TagManager.h"
#include "store/BadColumnValue.h"
#include "store/Constants.h"
#include "store/DBSkillInfo.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/my_fighter.h"
#include "store/TextPieces.h"
#include "store/my_product.h"

namespace {
// The list is static and GetAllNotBuyProduct keeps whatever it finds in it, so a reset has to
// empty it or the next run would go on with the old kinds.
engine::ResetHook resetNotBuyProducts([] { ProductData::allNotBuyProduct.clear(); });

// Skill id a kind without skills gets, so every dragon has one skill to fight with.
constexpr int kDefaultSkillId = 8001;

// The collection is held for the start-up (AppDelegate); without one (a tool using the store alone) there is
// nothing to change and every look-up finds nothing.
GameLists* App(const char* operation) {
    // For the calls that change the collection: they log a missing one, while Owned and Research
    // below stay silent and give an empty list.
    GameLists* app = GameLists::Current();
    if (!app) engine::Log::Error(fmt::format("ProductData::{}: no AppDelegate holds the dragons", operation));
    return app;
}

// Gives the live list and not a copy, so a caller must not add or remove dragons while walking it.
// The static empty vector keeps the reference valid when there is no collection.
const std::vector<std::shared_ptr<ProductData>>& Owned() {
    static const std::vector<std::shared_ptr<ProductData>> none;
    const GameLists* app = GameLists::Current();
    return app ? app->allProductData : none;
}

const std::vector<std::shared_ptr<ProductData>>& Research() {
    static const std::vector<std::shared_ptr<ProductData>> none;
    const GameLists* app = GameLists::Current();
    return app ? app->allResearchProductData : none;
}

store::Database& PlayerFile() { return store::Connection(store::DatabaseFile::Player); }

// Key 0 stands for a dragon without an owned row.
std::int64_t OwnedKey(const ProductData& dragon) { return dragon.myProduct ? dragon.myProduct->my_productid : 0; }
}  // namespace

// Each skill becomes "id-level", joined by commas: ids 12, 15 and 18 give "12-1,15-0,18-0". No ids
// give an empty text.
std::string ProductData::SkillText(const std::vector<int>& skillIds) {
    std::string text;
    for (std::size_t k = 0; k < skillIds.size(); ++k) {
        if (k > 0) text += ",";
        text += fmt::format("{}-{}", skillIds[k], k == 0 ? 1 : 0);
    }
    return text;
}

void ProductData::ReloadProductData() {
    GameLists* app = App("ReloadProductData");
    if (!app) return;
    // Dragons handed out before this stay alive through their shared pointers, but they are no
    // longer the objects in the collection; holders have to look theirs up again.
    app->allProductData.clear();
    app->allResearchProductData.clear();
    // Only the keys first, so that one damaged row costs that dragon and not the whole collection.
    for (const my_product& row :
         store::Table<my_product>::Query("SELECT my_productid FROM my_product WHERE screenid = 1")) {
        // The try sits inside the loop so that the next key is still read after a bad row.
        // Exceptions other than BadColumnValue leave the method with the lists partly filled.
        try {
            AddProductData(row.my_productid);
        } catch (const store::BadColumnValue& e) {
            engine::Log::Error(fmt::format("Owned dragon {} cannot be read and is left out: {}", row.my_productid,
                                           e.what()));
        }
    }
    // Counts the dragons of each kind in both lists, so it has to come after the loop that fills
    // them.
    GetAllNotBuyProduct();
}

// Reads the dragon back from the player file by its key, so its rows must be written before this
// is called. It does not check whether the key is already in a list; a second call with the same
// key adds a second object.
void ProductData::AddProductData(std::int64_t _my_productid) {
    std::shared_ptr<ProductData> dragon = Create(_my_productid, true);
    // A row that is gone would come back as the start dragon under key 0, and its writes would reach nothing.
    if (dragon->myProduct->my_productid != _my_productid) {
        engine::Log::Error(fmt::format("Owned dragon {} is not in the player file; it is left out", _my_productid));
        return;
    }
    // The kind has no catalogue row under its id, so there is nothing to show or fight with; the
    // dragon is left out without a log line.
    if (dragon->productInfo.productid == 0) return;
    GameLists* app = App("AddProductData");
    if (!app) return;
    // The raw my_level decides here, not the level from Objects: a my_level of 1 already goes to
    // allProductData, even where the division gives level 0.
    if (dragon->myProduct->my_level <= 0) app->allResearchProductData.push_back(std::move(dragon));
    else app->allProductData.push_back(std::move(dragon));
}

std::shared_ptr<ProductData> ProductData::Create() {
    auto dragon = std::make_shared<ProductData>();
    dragon->Init();
    return dragon;
}

std::shared_ptr<ProductData> ProductData::Create(std::int64_t _myId, bool _isMyProductId) {
    auto dragon = std::make_shared<ProductData>();
    dragon->Init(_myId, _isMyProductId);
    return dragon;
}

bool ProductData::Init() { return true; }

// The flag says which key _myId is: the key of an owned row, or the key of a fighter row. With a
// fighter key myProduct stays absent, and the steps that need an owned row are skipped or do
// nothing.
bool ProductData::Init(std::int64_t _myId, bool _isMyProductId) {
    if (_isMyProductId) {
        myProduct = DBMyProduct::Create(_myId);
        myFighter = DBMyFighter::Create(_myId, false);
        // Has to run before the catalogue look-ups below, because they take the kind from
        // myFighter.productid, which is 0 or meaningless until the fighter row exists.
        if (myProduct->my_productid != 0 && myFighter.my_fighterid == 0) RepairFighter();
    } else {
        myProduct.reset();
        myFighter = DBMyFighter::Create(_myId, true);
    }
    const DBFighterInfo* kindFighter = DBFighterInfo::GetFighterInfo(myFighter.productid);
    // A kind without a fighter row gets an empty DBFighterInfo, so the steps below can read
    // fighterInfo without a null check.
    fighterInfo = kindFighter ? *kindFighter : DBFighterInfo{};
    productInfo = DBProductInfo::GetProductInfo(myFighter.productid);
    // Needs productInfo for the rarity and myProduct for the tier, so both must be set by now.
    if (_isMyProductId) SetUpdateInfo();
    SetSkillData();
    SetEmotionsValue();
    return true;
}

// The owned row and its fighter row are one change: a dragon is never saved without its fighter. The
// collection learns of it once the change has committed.
// An owned dragon saved without its fighter (by a version that wrote the two rows apart) gets one made from
// the catalogue, at the level its age gives, once: afterwards the row is there.
void ProductData::RepairFighter() {
    const int kindId = myProduct->productid;
    const DBFighterInfo* kindFighter = DBFighterInfo::GetFighterInfo(kindId);
    // A dragon younger than one full level would come out at 0; it gets the stats of level 1
    // instead.
    const int level = std::max(1, myProduct->my_level / Constants::divideValue);
    engine::Log::Warn(fmt::format("Owned dragon {} has no fighter row; one is made from the catalogue at level {}",
                                  myProduct->my_productid, level));
    // The last argument writes the row at once, and the result replaces the empty fighter in
    // memory, so Init carries on as if the row had been there.
    myFighter = InsertIntoMyFighter(DBProductInfo::GetProductInfo(kindId), kindFighter, myProduct->my_productid, level,
                                    OwnerShip::owned, 0, true);
}

// The level counts for the fighter's stats in both cases, but for my_level only when the dragon is
// no egg.
void ProductData::CreateProductInDatabase(int productId, bool isProductEgg, int level, const std::string& strSlotInfo) {
    const DBProductInfo& kind = DBProductInfo::GetProductInfo(productId);
    const DBFighterInfo* kindFighter = DBFighterInfo::GetFighterInfo(productId);
    store::Transaction change(PlayerFile());
    // The owned row goes in first because the fighter row stores its key.
    const DBMyProduct owned = InsertIntoMyProduct(productId, isProductEgg, level, strSlotInfo, true);
    InsertIntoMyFighter(kind, kindFighter, owned.my_productid, level, OwnerShip::owned, 0, true);
    // The key and the kind are captured by value, since the step runs on commit and should not
    // lean on the local rows. AddProductData comes first, and then the kind leaves the not-bought
    // list.
    change.Commit([key = owned.my_productid, kindId = kind.productid] {
        AddProductData(key);
        SetNotBuyToBuyProduct(kindId);
    });
}

// Fills a fresh owned row and hands it back. With IsForInsert false nothing is written, which is
// how CreateProductData gets a dragon that lives in memory alone.
DBMyProduct ProductData::InsertIntoMyProduct(int productId, bool isProductEgg, int level,
                                             const std::string& strSlotInfo, bool IsForInsert) {
    const DBFighterInfo* kindFighter = DBFighterInfo::GetFighterInfo(productId);
    DBMyProduct owned = DBMyProduct::Create();
    owned.productid = productId;
    owned.screenid = 1;
    owned.my_name = kindFighter ? kindFighter->fighter_name : store::MaybeText{};
    owned.time_stamp = isProductEgg ? engine::WallClock::Seconds() : 0;
    // A grown dragon starts at the first my_level of its level, so dividing by divideValue gives
    // the level back: if divideValue were 10, level 2 would be stored as 20. An egg starts below
    // one full level by what GetEggTotalLevel returns.
    owned.my_level = isProductEgg ? Constants::divideValue - TagManager::GetEggTotalLevel()
                                  : level * Constants::divideValue;
    // An egg without slot text gets "0,1"; for a grown dragon strSlotInfo is ignored.
    owned.slot_info = isProductEgg ? (strSlotInfo.empty() ? "0,1" : strSlotInfo) : "0";
    owned.my_tier = 0;
    owned.my_pieces = 0;
    owned.cost = "0";
    owned.startingMonth = std::to_string(engine::Random::Range(1, 12));
    owned.emotions = "0,0,0";
    owned.c4 = owned.c5 = owned.c6 = owned.c7 = owned.c8 = owned.c9 = "0";
    if (IsForInsert) owned.InsertIntoDatabase();
    return owned;
}

// Builds a fighter row for an owned dragon or an opponent. An opponent is passed my_productid 0,
// so no owned row is tied to it. A null fighterInfo is allowed here.
DBMyFighter ProductData::InsertIntoMyFighter(const DBProductInfo& productInfo, const DBFighterInfo* fighterInfo,
                                             std::int64_t my_productid, int fighterLevel, OwnerShip ownerShip, int battleId,
                                             bool IsForInsert) {
    DBMyFighter fighter = DBMyFighter::Create();
    fighter.my_productid = my_productid;
    fighter.productid = productInfo.productid;
    fighter.battleid = battleId;
    const auto& names = Constants::allFighterName;
    fighter.fighter_name = names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    fighter.fighter_level = fighterLevel;
    // The stats are worked out once from the catalogue and the level and then stored in the row; a
    // later change of fighter_level does not change them by itself.
    const FighterAttributes stats = FighterAttributes::Create(&productInfo, fighterInfo, fighterLevel);
    fighter.power = stats.power;
    fighter.attack = stats.attack;
    fighter.defence = stats.defence;
    fighter.health = stats.health;
    fighter.speed = stats.speed;
    std::vector<int> ids;
    // Without a fighter row the skills are looked up by the id of the product row instead.
    for (const DBSkillInfo& skill : DBSkillInfo::SkillsForProducts(fighterInfo ? fighterInfo->productid
                                                                               : productInfo.productid))
        ids.push_back(skill.skillid);
    fighter.skills = SkillText(ids);
    fighter.energy = 0;
    fighter.ownership = static_cast<int>(ownerShip);
    fighter.winloose_count = 0;
    fighter.locked = 0;
    fighter.team_info = fighter.equipment = "0";
    fighter.c1 = fighter.c2 = fighter.c3 = fighter.c4 = fighter.c5 = fighter.c6 = fighter.c7 = fighter.c8 =
        fighter.c9 = "0";
    if (IsForInsert) fighter.InsertIntoDatabase();
    return fighter;
}

// Builds a dragon in memory without writing either row. It skips Init's loading steps, so the
// skill text is the one InsertIntoMyFighter made and the care values stay 0.
std::shared_ptr<ProductData> ProductData::CreateProductData(int productId, int fighterLevel, OwnerShip ownerShip) {
    auto dragon = Create();
    dragon->myProduct = InsertIntoMyProduct(productId, false, fighterLevel, "", false);
    dragon->productInfo = DBProductInfo::GetProductInfo(productId);
    const DBFighterInfo* kindFighter = DBFighterInfo::GetFighterInfo(productId);
    dragon->fighterInfo = kindFighter ? *kindFighter : DBFighterInfo{};
    dragon->myFighter = InsertIntoMyFighter(dragon->productInfo, kindFighter, dragon->myProduct->my_productid,
                                            fighterLevel, ownerShip, 0, false);
    // Comes after myProduct and productInfo are set, because it reads the tier from one and the
    // rarity from the other.
    dragon->SetUpdateInfo();
    return dragon;
}

std::shared_ptr<ProductData> ProductData::CreateOpponentFighterInDatabase(int productId, int fighterLevel,
                                                                          int battleId) {
    const DBProductInfo& kind = DBProductInfo::GetProductInfo(productId);
    const DBFighterInfo* kindFighter = DBFighterInfo::GetFighterInfo(productId);
    // Nothing is written for a kind that lacks either catalogue row; callers have to handle the
    // null.
    if (kind.productid == 0 || !kindFighter || kindFighter->productid == 0) return nullptr;
    const DBMyFighter fighter =
        InsertIntoMyFighter(kind, kindFighter, 0, fighterLevel, OwnerShip::opponent, battleId, true);
    // Reads the new row back by its fighter key, so the result has no myProduct and has been
    // through the same loading steps as an opponent from GetOpponentFighterList.
    return Create(fighter.my_fighterid, false);
}

void ProductData::BuyProductFinal(const DBProductInfo& _productInfo) {
    ResourcesData* purse = ResourcesData::SharedManager();
    // A kind whose price cannot be read is not given away.
    if (!ResourcesData::ReadsAsPrice(_productInfo.buy_price)) {
        engine::Log::Error(fmt::format("Kind {} has buy_price \"{}\", which is not a price; it cannot be bought",
                                       _productInfo.productid, _productInfo.buy_price.value_or("")));
        return;
    }
    const std::string price = *_productInfo.buy_price;
    if (!purse->CheckResourceAvailable(price, true)) return;
    // The price and the new dragon are one change: the player never pays for a dragon that is not saved.
    store::Transaction change(PlayerFile());
    purse->AddResourceToBuy(price);
    // Opens its own transaction inside this one. The new dragon is a grown one of level 1, so the
    // empty slot text plays no part.
    CreateProductInDatabase(_productInfo.productid, false, 1, "");
    change.Commit();
}

std::vector<DBProductInfo>& ProductData::GetAllNotBuyProduct() {
    // Empty also means "not built yet": once the player owns every kind, each call walks the
    // catalogue again. The caller gets the shared list itself, so its changes show everywhere.
    if (allNotBuyProduct.empty()) {
        for (const DBProductInfo& kind : DBProductInfo::GetAllProductInfo())
            if (TotalActiveProductCount(kind.productid) == 0) allNotBuyProduct.push_back(kind);
    }
    return allNotBuyProduct;
}

void ProductData::SetNotBuyToBuyProduct(int productId) {
    // A kind that is not in the list, such as one bought a second time, changes nothing.
    auto it = std::find_if(allNotBuyProduct.begin(), allNotBuyProduct.end(),
                           [productId](const DBProductInfo& kind) { return kind.productid == productId; });
    if (it != allNotBuyProduct.end()) allNotBuyProduct.erase(it);
}

std::shared_ptr<ProductData> ProductData::GetSelectedProductData() {
    if (auto selected = GetProductDataForMyProductId(engine::Prefs::GetInt(Constants::SelectedMyProductId, 0)))
        return selected;
    const auto& dragons = Owned();
    return dragons.empty() ? nullptr : dragons.front();
}

std::shared_ptr<ProductData> ProductData::GetProductDataForProductId() { return GetSelectedProductData(); }

int ProductData::GetSelectedProductIndex() {
    const std::shared_ptr<ProductData> selected = GetSelectedProductData();
    if (!selected) return 0;
    // The index is 0 both for the first dragon and when there is no dragon, so callers must check
    // the list before using it.
    return std::max(0, getObjectAtIndex(*selected));
}

// Searches allProductData alone; a dragon in the research list is not found by its key here.
std::shared_ptr<ProductData> ProductData::GetProductDataForMyProductId(std::int64_t myProductId) {
    for (const auto& dragon : Owned())
        if (dragon->myProduct && dragon->myProduct->my_productid == myProductId) return dragon;
    return nullptr;
}

// When several dragons of the kind are owned, the one that comes first in the list is returned.
std::shared_ptr<ProductData> ProductData::GetProductDataForProductId(int productId) {
    for (const auto& dragon : Owned())
        if (dragon->myProduct && dragon->myProduct->productid == productId) return dragon;
    return nullptr;
}

std::vector<std::shared_ptr<ProductData>> ProductData::AllActiveProductDataForProductId(int productId) {
    std::vector<std::shared_ptr<ProductData>> found;
    // Takes in the research list too, so a kind of which the player has just an egg counts as
    // owned and stays out of the not-bought list. Pointers are used so the lists are not copied.
    for (const auto* list : {&Owned(), &Research()})
        for (const auto& dragon : *list)
            if (dragon->productInfo.productid == productId) found.push_back(dragon);
    return found;
}

int ProductData::TotalActiveProductCount(int productId) {
    return static_cast<int>(AllActiveProductDataForProductId(productId).size());
}

std::vector<std::shared_ptr<ProductData>> ProductData::GetAllProductDataReverse() {
    const auto& dragons = Owned();
    // A new vector in reverse order; the dragons in it are shared with the collection, not copied.
    return {dragons.rbegin(), dragons.rend()};
}

std::vector<std::shared_ptr<ProductData>> ProductData::GetFighterList(BattleType battleType) {
    std::vector<std::shared_ptr<ProductData>> team;
    // An order of -1 means the dragon has no place in the team for this battle type. The result
    // keeps the order of the collection and is not sorted by fighter order.
    for (const auto& dragon : Owned())
        if (dragon->myFighter.GetFighterOrder(battleType) != -1) team.push_back(dragon);
    return team;
}

std::vector<std::shared_ptr<ProductData>> ProductData::GetOpponentFighterList(int) {
    std::vector<std::shared_ptr<ProductData>> opponents;
    const int opponent = static_cast<int>(OwnerShip::opponent);
    for (const my_fighter& row : store::Table<my_fighter>::Select({{"ownership", store::Compare::Equal, opponent}}))
        opponents.push_back(Create(row.my_fighterid, false));
    return opponents;
}

// Must be called again after my_tier changes, or the update and evolve rows and the price stay
// those of the old tier.
void ProductData::SetUpdateInfo() {
    const int tier = myProduct ? myProduct->my_tier : 0;
    const DBFighterUpdate* update = DBFighterUpdate::Create(tier, productInfo.rarity);
    fighterUpdateInfo = update ? std::optional<DBFighterUpdate>(*update) : std::nullopt;
    fighterEvolveInfo = *DBFighterEvolve::Create(tier, productInfo.rarity);
    setFighterUpdatePrice();
}

void ProductData::setFighterUpdatePrice() {
    strFighterUpdatePrice.clear();
    if (!myProduct) return;
    // The price text holds pairs split by ";", each a kind and an amount split by ",". From
    // "1,5;2,3" the pair "1,5" is kept, since its first number is 1. Pieces without exactly two
    // parts are passed over.
    for (const std::string& piece : store::SplitDroppingEmpty(myProduct->getUpdatePrice(), ";")) {
        const std::vector<std::string> parts = store::SplitDroppingEmpty(piece, ",");
        if (parts.size() == 2 && model_text::ReadDecimal(parts[0]) == 1) strFighterUpdatePrice = piece;
    }
}

// Keeps the stored skill text if it has exactly three pieces whose ids are whole numbers other
// than 0, such as "12-1,15-0,18-0"; the levels are not checked. Otherwise the text is made anew
// from the catalogue, with the first skill at level 1 and the rest at 0, and saved. Loading a
// dragon can therefore write to the player file.
void ProductData::SetSkillData() {
    if (fighterInfo.skills != "0") {
        const std::vector<std::string> pieces =
            store::SplitDroppingEmpty(myFighter.skills.value_or(""), ",");
        // all_of is true for an empty list, so the count of three below is what turns an empty
        // skill text away.
        const bool wellFormed = std::all_of(pieces.begin(), pieces.end(), [](const std::string& piece) {
            const std::vector<std::string> parts = store::SplitDroppingEmpty(piece, "-");
            if (parts.size() != 2) return false;
            const std::optional<int> id = model_text::ReadDecimal(parts[0]);
            return id && *id != 0;
        });
        if (wellFormed && pieces.size() == 3) return;
    }
    std::vector<DBSkillInfo> skills = DBSkillInfo::SkillsForProducts(fighterInfo.productid);
    std::vector<int> ids;
    for (DBSkillInfo& skill : skills) {
        // A catalogue row with skill id 0 stands for no skill and is replaced, so the text made
        // here passes the id check above.
        if (skill.skillid == 0) skill.skillid = kDefaultSkillId;
        ids.push_back(skill.skillid);
    }
    myFighter.skills = SkillText(ids);
    myFighter.UpdateDatabase();
}

// Reads the stored "happiness,health,obedient" text: "40,50,60" sets 40, 50 and 60. This health is
// the care value and has nothing to do with myFighter.health.
void ProductData::SetEmotionsValue() {
    if (!myProduct) return;
    const std::vector<std::string> pieces =
        store::SplitDroppingEmpty(myProduct->emotions.value_or(""), ",");
    if (pieces.size() != 3) return;
    int values[3] = {};
    for (int k = 0; k < 3; ++k) {
        const std::optional<int> value = model_text::ReadDecimal(pieces[static_cast<std::size_t>(k)]);
        // The numbers go to a local array first, so one unreadable piece leaves all three fields
        // as they were instead of changing some of them.
        if (!value) return;
        values[k] = *value;
    }
    happiness = values[0];
    health = values[1];
    obedient = values[2];
}

// The arguments are changes to add, not new values: happiness 40 with -5 becomes 35. No lower or
// upper bound applies other than that of an int.
void ProductData::UpdateEmotionsValue(int _happiness, int _health, int _obedient) {
    // A saved file may hold any numbers here; the sum stops at the limits of an int instead of overflowing.
    const auto add = [](int value, int change) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + change,
                                                      std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    };
    const int nextHappiness = add(happiness, _happiness);
    const int nextHealth = add(health, _health);
    const int nextObedient = add(obedient, _obedient);
    if (myProduct) {
        // The copy is written first and the members follow, so if the write throws, the dragon in
        // memory still matches its row. Without an owned row the values change in memory alone.
        DBMyProduct next = *myProduct;
        next.emotions = fmt::format("{},{},{}", nextHappiness, nextHealth, nextObedient);
        next.UpdateDatabase();
        myProduct = std::move(next);
    }
    happiness = nextHappiness;
    health = nextHealth;
    obedient = nextObedient;
}

// Both rows go in one transaction, and the lists are changed once it commits. The lists may hold
// the last shared pointer to this dragon, so a caller that goes on using it must keep its own.
void ProductData::RemoveProductData() {
    store::Transaction change(PlayerFile());
    if (myProduct) DBMyProduct::DeleteDatabase(myProduct->my_productid);
    DBMyFighter::DeleteDatabase(myFighter.my_fighterid);
    change.Commit([this] {
        GameLists* app = App("RemoveProductData");
        if (!app) return;
        // An egg that has not counted a month yet sits in the other list; it must not outlive its rows there.
        for (auto* list : {&app->allProductData, &app->allResearchProductData})
            std::erase_if(*list, [this](const std::shared_ptr<ProductData>& dragon) { return dragon.get() == this; });
    });
}

// Matches by key, so another object for the same owned row gives the same index. Dragons in the
// research list give -1.
int ProductData::getObjectAtIndex(const ProductData& _productData) {
    const auto& dragons = Owned();
    const std::int64_t key = OwnedKey(_productData);
    for (std::size_t k = 0; k < dragons.size(); ++k)
        if (dragons[k]->myProduct && dragons[k]->myProduct->my_productid == key) return static_cast<int>(k);
    return -1;
}
