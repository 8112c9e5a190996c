/*
 * Drives the dragon collection through creation, reload, look-up, purchase and removal, and checks
 * the in-memory lists against the player database. Rows are read with raw SQL rather than through
 * the classes under test. StoreDragon() writes rows without touching the lists, so tests that need
 * the collection call ReloadProductData() afterwards, while others build a single dragon from its
 * key with Create(). Grown dragons and young ones are held in two separate lists of the
 * AppDelegate, and many of the checks turn on which list a dragon lands in. The final two tests
 * leave out the fixture to cover a store without an AppDelegate and a complete first start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "model/ProductData.h"
#include "sdk/RemoteConfigService.h"
#include "startup/AppDelegate.h"
#include "startup/Constants.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/StoreTestSupport.h"
#include "support/LogCapture.h"

namespace {

using store_test::RawQuery;
using store_test::RawRow;

// Throws on a NULL column and on text that does not start with a number, so either one fails the
// test.
int I(const std::optional<std::string>& text) { return std::stoi(text.value()); }

std::vector<int> OwnedKeys(const std::vector<std::shared_ptr<ProductData>>& dragons) {
    std::vector<int> keys;
    // Opponents have no owned row, so -1 stands in for their key.
    for (const auto& d : dragons) keys.push_back(d->myProduct ? d->myProduct->my_productid : -1);
    return keys;
}

// Catalogue values read straight from the file, so expectations do not come from the code under test.
struct KindStats {
    // The fields are filled by position from the query in CatalogueFighter, so both orders must
    // change together.
    int power, attack, defence, health, speed;
};
KindStats CatalogueFighter(const std::string& catalogue, int productId) {
    const RawRow r = RawQuery(catalogue, "SELECT power, attack, defence, health, speed FROM fighter_info WHERE productid = ?",
                              {productId})
                         .at(0);
    return {I(r[0]), I(r[1]), I(r[2]), I(r[3]), I(r[4])};
}

class ProductDataTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    testing_support::LogCapture log;
    AppDelegate* app = nullptr;
    // Relies on folder being declared earlier, since members are initialised in declaration order.
    std::string player = folder.File("scores.sqlite");
    std::string catalogue = folder.File("scores-A.sqlite");

    void SetUp() override {
        engine::Application::SetVersionOverride("1.5");
        // Created only, never started: its creation opens the store, and the collection is driven by hand.
        app = engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    }

    int LastOwnedKey() const {
        // Keys grow with each insert, so the highest belongs to the newest dragon. At least one
        // row must exist: MAX over an empty table is NULL, which I() throws on.
        return I(RawQuery(player, "SELECT MAX(my_productid) FROM my_product").at(0)[0]);
    }

    // An owned row and its fighter row written as they would be by an earlier version of the game.
    int StoreDragon(int productId, int myLevel, const std::string& skills, const std::string& emotions = "0,0,0",
                    const std::string& teamInfo = "0") {
        // The final false keeps the row in memory, so the months and emotions can be set before a
        // single insert.
        DBMyProduct owned = ProductData::InsertIntoMyProduct(productId, false, 1, "", false);
        owned.my_level = myLevel;
        owned.emotions = emotions;
        // Must come before the fighter is built: the insert assigns my_productid, and the fighter
        // row needs that key to point at its owner.
        owned.InsertIntoDatabase();
        DBMyFighter fighter = ProductData::InsertIntoMyFighter(DBProductInfo::GetProductInfo(productId),
                                                               DBFighterInfo::GetFighterInfo(productId),
                                                               owned.my_productid, 1, OwnerShip::owned, 0, false);
        fighter.skills = skills;
        fighter.team_info = teamInfo;
        // Only the tables change here. The new dragon joins the collection at the next reload.
        fighter.InsertIntoDatabase();
        return owned.my_productid;
    }
};

TEST_F(ProductDataTest, EggAndGrownDragonGetTheirRowsAndJoinTheCollection) {
    // The clock may move on while the dragons are created, so the egg's time stamp is checked
    // against a range from before to after.
    const int before = AppDelegate::GetTime();
    ProductData::ReloadProductData();
    // Nothing is owned yet, so the list of kinds still to be had holds the complete catalogue.
    ASSERT_EQ(ProductData::allNotBuyProduct.size(), DBProductInfo::GetAllProductInfo().size());

    ProductData::CreateProductInDatabase(2358, true, 1, "");
    const int egg = LastOwnedKey();
    ProductData::CreateProductInDatabase(2361, false, 3, "ignored for a grown dragon");
    const int grown = LastOwnedKey();
    const int after = AppDelegate::GetTime();
    // At 6 months the egg already goes into the main list. The research list is for dragons at 0
    // months or below, as the reload test shows.
    EXPECT_EQ(OwnedKeys(app->allProductData), (std::vector<int>{egg, grown}));
    EXPECT_TRUE(app->allResearchProductData.empty());

    const std::string ownedColumns =
        "SELECT productid, screenid, my_name, time_stamp, my_level, my_tier, my_pieces, cost, c1, c2, c3, c4, c5, c6, "
        "c7, c8, c9 FROM my_product WHERE my_productid = ?";
    const std::string eggName = *RawQuery(catalogue, "SELECT fighter_name FROM fighter_info WHERE productid = 2358").at(0)[0];
    const RawRow eggRow = RawQuery(player, ownedColumns, {egg}).at(0);
    EXPECT_EQ(I(eggRow[0]), 2358);
    EXPECT_EQ(I(eggRow[1]), 1);
    EXPECT_EQ(eggRow[2], eggName);
    EXPECT_GE(I(eggRow[3]), before);
    EXPECT_LE(I(eggRow[3]), after);
    EXPECT_EQ(I(eggRow[4]), 6);  // twelve months less the six an egg lacks
    // Columns 5 to 8 are tier, pieces, cost and c1. The last is the slot information, which is 0,1
    // for an egg and plain 0 for a grown dragon.
    EXPECT_EQ(RawRow(eggRow.begin() + 5, eggRow.begin() + 9), (RawRow{"0", "0", "0", "0,1"}));
    // The value of c2 is not fixed, so only its range from 1 to 11 can be checked.
    EXPECT_GE(I(eggRow[9]), 1);
    EXPECT_LE(I(eggRow[9]), 11);
    // Column 10 is c3, which holds the three care values; the other six are unused here and stay
    // 0.
    EXPECT_EQ(RawRow(eggRow.begin() + 10, eggRow.end()), (RawRow{"0,0,0", "0", "0", "0", "0", "0", "0"}));

    const RawRow grownRow = RawQuery(player, ownedColumns, {grown}).at(0);
    EXPECT_EQ(I(grownRow[3]), 0);
    // Level 3 at twelve months each, without the six months taken off an egg.
    EXPECT_EQ(I(grownRow[4]), 36);
    EXPECT_EQ(grownRow[8], "0");

    const std::string fighterColumns =
        "SELECT productid, battleid, fighter_name, fighter_level, power, attack, defence, health, speed, skills, energy, "
        "ownership, team_info, winloose_count, equipment, locked, c1, c9 FROM my_fighter WHERE my_productid = ?";
    const RawRow eggFighter = RawQuery(player, fighterColumns, {egg}).at(0);
    const KindStats kind = CatalogueFighter(catalogue, 2358);
    EXPECT_EQ(I(eggFighter[0]), 2358);
    EXPECT_EQ(I(eggFighter[1]), 0);
    const auto& names = Constants::allFighterName;
    // The name is picked from a fixed list and can differ from run to run, so membership is all
    // that can be tested.
    EXPECT_NE(std::find(names.begin(), names.end(), eggFighter[2].value()), names.end()) << *eggFighter[2];
    EXPECT_EQ(I(eggFighter[3]), 1);
    // The stored health is the kind's health plus its defence; the other four stats are copied as
    // they are.
    EXPECT_EQ((std::vector<int>{I(eggFighter[4]), I(eggFighter[5]), I(eggFighter[6]), I(eggFighter[7]), I(eggFighter[8])}),
              (std::vector<int>{kind.power, kind.attack, kind.defence, kind.health + kind.defence, kind.speed}));
    EXPECT_EQ(eggFighter[9], "8101-1,8102-0,8103-0");  // the kind's skills, only the first unlocked
    // The 1 in second place is ownership, which marks an owned fighter; opponents carry 2.
    EXPECT_EQ(RawRow(eggFighter.begin() + 10, eggFighter.end()),
              (RawRow{"0", "1", "0", "0", "0", "0", "0", "0"}));
    // Index 3 is the fighter level, which starts at the level asked for, so a grown dragon of
    // level 3 does not begin at 1.
    EXPECT_EQ(I(RawQuery(player, fighterColumns, {grown}).at(0)[3]), 3);

    // The in-memory dragon mirrors its rows.
    const auto dragon = ProductData::GetProductDataForMyProductId(egg);
    ASSERT_TRUE(dragon);
    EXPECT_EQ(dragon->myFighter.my_productid, egg);
    EXPECT_EQ(dragon->productInfo.productid, 2358);
    EXPECT_EQ(dragon->fighterInfo.productid, 2358);
    EXPECT_EQ(dragon->myProduct->slot_info, "0,1");
    ASSERT_TRUE(dragon->fighterUpdateInfo);
    EXPECT_EQ(dragon->fighterUpdateInfo->tier, 0);
    EXPECT_EQ(dragon->fighterUpdateInfo->rarity, dragon->productInfo.rarity);
    ASSERT_TRUE(dragon->fighterEvolveInfo);
    EXPECT_EQ(dragon->fighterEvolveInfo->tier, 0);
    EXPECT_EQ(dragon->strFighterUpdatePrice, "1,7");  // the coins pair of month 6's price

    // Both kinds are owned now; every other kind is still to be had.
    std::vector<int> notBought;
    for (const auto& k : ProductData::allNotBuyProduct) notBought.push_back(k.productid);
    std::vector<int> expected;
    for (const auto& k : DBProductInfo::GetAllProductInfo())
        if (k.productid != 2358 && k.productid != 2361) expected.push_back(k.productid);
    // Compares order as well as content, so removing owned kinds must keep the rest in catalogue
    // order.
    EXPECT_EQ(notBought, expected);
}

TEST_F(ProductDataTest, ReloadRebuildsTheSameCollectionAndKeepsTheNotOwnedList) {
    const int a = StoreDragon(2358, 30, "8101-1,8102-0,8103-0");
    // Zero months puts this dragon in the research list, while the ones with 30 and 14 months go
    // to the main list.
    const int egg = StoreDragon(2361, 0, "8101-1,8102-0,8103-0");
    const int b = StoreDragon(2358, 14, "8101-1,8102-0,8103-0");
    DBMyProduct hidden = ProductData::InsertIntoMyProduct(2364, false, 1, "", false);
    // Any screen other than the parenting one keeps the dragon out of both lists, although its row
    // exists.
    hidden.screenid = 2;  // not on the parenting screen
    hidden.InsertIntoDatabase();

    ProductData::ReloadProductData();
    EXPECT_EQ(OwnedKeys(app->allProductData), (std::vector<int>{a, b}));
    EXPECT_EQ(OwnedKeys(app->allResearchProductData), std::vector<int>{egg});
    const auto notOwned = ProductData::allNotBuyProduct;
    EXPECT_TRUE(std::none_of(notOwned.begin(), notOwned.end(), [](const DBProductInfo& k) {
        return k.productid == 2358 || k.productid == 2361;
    }));

    // Changes the list by hand between two reloads. The dragons are loaded afresh the second time
    // without doubling up, but this list must keep its shortened size.
    ProductData::SetNotBuyToBuyProduct(2364);
    const std::size_t shrunk = ProductData::allNotBuyProduct.size();
    ProductData::ReloadProductData();
    EXPECT_EQ(OwnedKeys(app->allProductData), (std::vector<int>{a, b}));
    EXPECT_EQ(OwnedKeys(app->allResearchProductData), std::vector<int>{egg});
    EXPECT_EQ(ProductData::allNotBuyProduct.size(), shrunk);  // not built again
}

TEST_F(ProductDataTest, LookUpsSearchTheGrownListAndSelectionFallsBackToTheFirstDragon) {
    const int first = StoreDragon(2358, 12, "8101-1,8102-0,8103-0");
    // A negative age counts as young too, so this one goes to the research list.
    const int egg = StoreDragon(2361, -3, "8101-1,8102-0,8103-0");
    const int second = StoreDragon(2358, 40, "8101-1,8102-0,8103-0");
    const int third = StoreDragon(2361, 20, "8101-1,8102-0,8103-0");
    ProductData::ReloadProductData();

    EXPECT_EQ(ProductData::GetProductDataForProductId(2358)->myProduct->my_productid, first);
    EXPECT_EQ(ProductData::GetProductDataForProductId(2361)->myProduct->my_productid, third);  // not the egg
    EXPECT_EQ(ProductData::GetProductDataForProductId(2364), nullptr);
    EXPECT_EQ(ProductData::GetProductDataForMyProductId(egg), nullptr);
    EXPECT_EQ(ProductData::TotalActiveProductCount(2358), 2);
    // The count covers both lists: the grown dragon and the egg.
    EXPECT_EQ(ProductData::TotalActiveProductCount(2361), 2);
    // Grown dragons come first, even though the egg has the lower key and was stored earlier.
    EXPECT_EQ(OwnedKeys(ProductData::AllActiveProductDataForProductId(2361)), (std::vector<int>{third, egg}));
    // Walks the grown list only, so the egg is missing here.
    EXPECT_EQ(OwnedKeys(ProductData::GetAllProductDataReverse()), (std::vector<int>{third, second, first}));

    // The egg's key exists but is not in the grown list, so it falls back to the first dragon just
    // as the unknown key 9999 does.
    const struct {
        int stored;
        int selected;
        int index;
    } cases[] = {{second, second, 1}, {third, third, 2}, {first, first, 0}, {egg, first, 0}, {9999, first, 0}};
    for (const auto& c : cases) {
        engine::Prefs::SetInt(Constants::SelectedMyProductId, c.stored);
        EXPECT_EQ(ProductData::GetSelectedProductData()->myProduct->my_productid, c.selected) << c.stored;
        // Called without a kind, the look-up answers with the selected dragon.
        EXPECT_EQ(ProductData::GetProductDataForProductId()->myProduct->my_productid, c.selected) << c.stored;
        EXPECT_EQ(ProductData::GetSelectedProductIndex(), c.index) << c.stored;
    }

    const auto stranger = ProductData::Create(egg, true);
    // Create() builds a separate object from the rows, so a comparison of pointers would not find
    // it in the list.
    EXPECT_EQ(ProductData::getObjectAtIndex(*ProductData::Create(second, true)), 1);  // matched by key, not identity
    // The egg is not in the grown list, which gives -1 and not a fallback to 0.
    EXPECT_EQ(ProductData::getObjectAtIndex(*stranger), -1);
}

TEST_F(ProductDataTest, WithoutDragonsSelectionFindsNothingAndIndexIsZero) {
    ProductData::ReloadProductData();
    EXPECT_EQ(ProductData::GetSelectedProductData(), nullptr);
    // Index 0 is also the answer for an empty collection, so it does not prove that a dragon
    // exists. Callers have to check the selected dragon itself.
    EXPECT_EQ(ProductData::GetSelectedProductIndex(), 0);
}

TEST_F(ProductDataTest, CareParametersAreReadFromAndWrittenToTheOwnedRow) {
    const int key = StoreDragon(2358, 20, "8101-1,8102-0,8103-0");
    const auto dragon = ProductData::Create(key, true);
    // The arguments are amounts to add, not new values. Starting from 0,0,0 the first call stores
    // them unchanged.
    dragon->UpdateEmotionsValue(5, -3, 0);
    EXPECT_EQ(RawQuery(player, "SELECT c3 FROM my_product WHERE my_productid = ?", {key}).at(0)[0], "5,-3,0");
    dragon->UpdateEmotionsValue(200, 1, -7);  // the stored values have no bounds
    // 5 + 200 = 205, -3 + 1 = -2 and 0 - 7 = -7, with no clamping at either end.
    EXPECT_EQ(RawQuery(player, "SELECT c3 FROM my_product WHERE my_productid = ?", {key}).at(0)[0], "205,-2,-7");
    const auto again = ProductData::Create(key, true);
    EXPECT_EQ((std::vector<int>{again->happiness, again->health, again->obedient}), (std::vector<int>{205, -2, -7}));

    // Empty pieces are dropped, so stray commas do no harm. After that there must be exactly three
    // numbers; otherwise all three values become 0, even if some of them could be read.
    const struct {
        std::string text;
        std::vector<int> values;
    } cases[] = {{"7,8,9", {7, 8, 9}},     {",7,,8,9,", {7, 8, 9}}, {"7,8", {0, 0, 0}},
                 {"7,8,9,10", {0, 0, 0}}, {"7,x,9", {0, 0, 0}},    {"", {0, 0, 0}}};
    for (const auto& c : cases) {
        const auto read = ProductData::Create(StoreDragon(2358, 20, "8101-1,8102-0,8103-0", c.text), true);
        EXPECT_EQ((std::vector<int>{read->happiness, read->health, read->obedient}), c.values) << c.text;
    }
}

TEST_F(ProductDataTest, SkillTextIsKeptOnlyWhenItHasThreeWellFormedEntries) {
    // Each entry is an id and a number joined by one dash, and the id must be a number other than
    // 0. One bad entry or a wrong count discards the whole text, and the kind's own three skills
    // take its place with only the first unlocked.
    const struct {
        std::string stored;
        std::string expected;
    } cases[] = {
        {"8101-3,8102-1,8103-0", "8101-3,8102-1,8103-0"},
        {"9001-2,9002-0,9003-5", "9001-2,9002-0,9003-5"},  // kept though the kind has other skills
        {"8101-1,8102-0", "8101-1,8102-0,8103-0"},
        {"8101-1,8102-0,8103-0,8104-0", "8101-1,8102-0,8103-0"},
        {"0-1,8102-0,8103-0", "8101-1,8102-0,8103-0"},
        {"x-1,8102-0,8103-0", "8101-1,8102-0,8103-0"},
        {"8101,8102-0,8103-0", "8101-1,8102-0,8103-0"},
        {"8101-1-1,8102-0,8103-0", "8101-1,8102-0,8103-0"},
        {"0", "8101-1,8102-0,8103-0"},
    };
    for (const auto& c : cases) {
        const int key = StoreDragon(2358, 20, c.stored);
        const auto dragon = ProductData::Create(key, true);
        EXPECT_EQ(dragon->myFighter.skills, c.expected) << c.stored;
        // Loading also writes the repaired text back, so the row and the dragon agree afterwards.
        EXPECT_EQ(RawQuery(player, "SELECT skills FROM my_fighter WHERE my_productid = ?", {key}).at(0)[0], c.expected)
            << c.stored;
    }
}

TEST_F(ProductDataTest, KindWithoutSkillsFightsWithTheDefaultSkill) {
    // Removes the kind's skills in the catalogue before any dragon of that kind is loaded.
    store::Connection(store::DatabaseFile::Catalogue).Execute("UPDATE fighter_info SET skills = '0' WHERE productid = 2361");
    const int key = StoreDragon(2361, 20, "8101-3,8102-1,8103-0");
    // The stored text is well formed and would be kept for a kind with skills. Here it gives way
    // to a single default entry, in the row as well.
    EXPECT_EQ(ProductData::Create(key, true)->myFighter.skills, "8001-1");
    EXPECT_EQ(RawQuery(player, "SELECT skills FROM my_fighter WHERE my_productid = ?", {key}).at(0)[0], "8001-1");

    // A new fighter of the kind is written with the id as the catalogue has it.
    ProductData::ReloadProductData();
    ProductData::CreateProductInDatabase(2361, false, 1, "");
    EXPECT_EQ(RawQuery(player, "SELECT skills FROM my_fighter WHERE my_productid = ?", {LastOwnedKey()}).at(0)[0],
              "8001-1");
}

TEST_F(ProductDataTest, UpdatePriceIsTheCoinsPairOfTheAgesPrice) {
    // The price goes by months, not levels, so 0 and 11 differ. Ages of 500 and -4 both end at the
    // same high price.
    const struct {
        int months;
        std::string coins;
    } cases[] = {{0, "1,0"}, {11, "1,10"}, {60, "1,20"}, {500, "1,186000"}, {-4, "1,186000"}};
    for (const auto& c : cases) {
        const auto dragon = ProductData::Create(StoreDragon(2358, c.months, "8101-1,8102-0,8103-0"), true);
        EXPECT_EQ(dragon->strFighterUpdatePrice, c.coins) << c.months;
    }
    // A dragon without rows has no age to look up, so its price text stays empty.
    EXPECT_EQ(ProductData::Create()->strFighterUpdatePrice, "");
}

TEST_F(ProductDataTest, RemovingADragonDeletesBothRowsAndTakesItOutOfTheCollection) {
    const int a = StoreDragon(2358, 20, "8101-1,8102-0,8103-0");
    const int b = StoreDragon(2361, 20, "8101-1,8102-0,8103-0");
    const int egg = StoreDragon(2364, 0, "8101-1,8102-0,8103-0");
    ProductData::ReloadProductData();
    // This shared pointer keeps the dragon alive after it leaves the collection.
    const auto gone = ProductData::GetProductDataForMyProductId(a);
    const int fighter = gone->myFighter.my_fighterid;
    gone->RemoveProductData();
    EXPECT_EQ(OwnedKeys(app->allProductData), std::vector<int>{b});
    EXPECT_TRUE(RawQuery(player, "SELECT 1 FROM my_product WHERE my_productid = ?", {a}).empty());
    EXPECT_TRUE(RawQuery(player, "SELECT 1 FROM my_fighter WHERE my_fighterid = ?", {fighter}).empty());
    // Only the removed dragon's fighter is gone; those of the other grown dragon and the egg
    // remain.
    EXPECT_EQ(RawQuery(player, "SELECT COUNT(*) FROM my_fighter").at(0)[0], "2");

    // Removal has to work for the research list as well, where the egg is held.
    app->allResearchProductData.front()->RemoveProductData();
    EXPECT_TRUE(app->allResearchProductData.empty());
    EXPECT_TRUE(RawQuery(player, "SELECT 1 FROM my_product WHERE my_productid = ?", {egg}).empty());
}

TEST_F(ProductDataTest, DragonsBuiltInMemoryWriteNothing) {
    ProductData::ReloadProductData();
    // The second argument is a level, which gives 4 * 12 = 48 months and a fighter of level 4.
    const auto dragon = ProductData::CreateProductData(2361, 4, OwnerShip::opponent);
    EXPECT_EQ(dragon->myProduct->my_level, 48);
    // Keys come from inserts, so a dragon that was not stored keeps 0 in both places.
    EXPECT_EQ(dragon->myProduct->my_productid, 0);
    EXPECT_EQ(dragon->myProduct->slot_info, "0");
    EXPECT_EQ(dragon->myFighter.my_productid, 0);
    EXPECT_EQ(dragon->myFighter.fighter_level, 4);
    EXPECT_EQ(dragon->myFighter.ownership, 2);
    EXPECT_EQ(dragon->productInfo.productid, 2361);
    // The price is worked out for dragons in memory too, here from month 48.
    EXPECT_EQ(dragon->strFighterUpdatePrice, "1,15");
    EXPECT_EQ(RawQuery(player, "SELECT COUNT(*) FROM my_product").at(0)[0], "0");
    EXPECT_EQ(RawQuery(player, "SELECT COUNT(*) FROM my_fighter").at(0)[0], "0");
    EXPECT_TRUE(app->allProductData.empty());
}

TEST_F(ProductDataTest, OpponentsAreFighterRowsOnlyAndAllAreListedWhateverTheBattle) {
    ProductData::ReloadProductData();
    // Arguments are the kind, the fighter level and the battle. They show up in the row below as
    // level 2 and battle 7.
    const auto one = ProductData::CreateOpponentFighterInDatabase(2361, 2, 7);
    const auto two = ProductData::CreateOpponentFighterInDatabase(2358, 1, 8);
    ASSERT_TRUE(one);
    ASSERT_TRUE(two);
    // With no owned row there are no months and no owner key, so my_productid is stored as 0.
    EXPECT_FALSE(one->myProduct);
    EXPECT_EQ(one->productInfo.productid, 2361);
    const RawRow row = RawQuery(player, "SELECT my_productid, battleid, ownership, fighter_level FROM my_fighter WHERE "
                                        "my_fighterid = ?",
                                {one->myFighter.my_fighterid})
                           .at(0);
    EXPECT_EQ(row, (RawRow{"0", "7", "2", "2"}));
    EXPECT_EQ(RawQuery(player, "SELECT COUNT(*) FROM my_product").at(0)[0], "0");
    StoreDragon(2358, 20, "8101-1,8102-0,8103-0");  // an owned fighter is no opponent

    std::vector<std::int64_t> listed;
    // Battle 99 matches neither opponent, yet both are listed in the order they were created. The
    // argument does not filter.
    for (const auto& d : ProductData::GetOpponentFighterList(99)) listed.push_back(d->myFighter.my_fighterid);
    EXPECT_EQ(listed, (std::vector<std::int64_t>{one->myFighter.my_fighterid, two->myFighter.my_fighterid}));
    EXPECT_TRUE(app->allProductData.empty());

    // A kind that is in no catalogue table falls back to the start dragon, which fights.
    const auto unknown = ProductData::CreateOpponentFighterInDatabase(99999, 1, 1);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->myFighter.productid, 2358);
}

TEST_F(ProductDataTest, FighterListHoldsTheDragonsInThatBattlesTeam) {
    // Entries are separated by semicolons. The first number names the battle and the second says
    // whether the dragon is in that team, so this one fights in battle 1 but not in 1094.
    const int inCampaign = StoreDragon(2358, 20, "8101-1,8102-0,8103-0", "0,0,0", "1,1,0;1094,0,-1");
    // Having an entry for the battle is not enough; the 0 in second place keeps this dragon out.
    StoreDragon(2358, 20, "8101-1,8102-0,8103-0", "0,0,0", "1,0,-1");
    // The entries stand in the other order here, so the search cannot stop at the first one.
    const int inBoth = StoreDragon(2361, 20, "8101-1,8102-0,8103-0", "0,0,0", "1094,1,1;1,1,2");
    // The default team text of 0 belongs to no battle, so this dragon must not appear in any of
    // the lists.
    StoreDragon(2361, 20, "8101-1,8102-0,8103-0");
    ProductData::ReloadProductData();
    EXPECT_EQ(OwnedKeys(ProductData::GetFighterList(BattleType::Campaign)), (std::vector<int>{inCampaign, inBoth}));
    EXPECT_EQ(OwnedKeys(ProductData::GetFighterList(BattleType::TowerOblivion)), std::vector<int>{inBoth});
    // A battle that no dragon mentions gives an empty list.
    EXPECT_TRUE(ProductData::GetFighterList(BattleType::Colosseum).empty());
}

TEST_F(ProductDataTest, BuyingPaysTheKindsPriceAndAddsAGrownDragonWhileThePurseLasts) {
    ProductData::ReloadProductData();
    const DBProductInfo& kind = DBProductInfo::GetProductInfo(2364);
    ASSERT_EQ(kind.buy_price, "1,600");  // the shipped price; the purse starts with 1800 coins
    const std::size_t notOwned = ProductData::allNotBuyProduct.size();
    // Three purchases at 600 use up the 1800 coins exactly. The fourth must be refused without
    // adding a dragon or taking the purse below 0.
    for (int k = 0; k < 4; ++k) ProductData::BuyProductFinal(kind);

    EXPECT_EQ(RawQuery(player, "SELECT amount FROM resources WHERE resid = 1").at(0)[0], "0");
    // A bought dragon is grown, not an egg: 12 months, no slot information and no time stamp.
    EXPECT_EQ(RawQuery(player, "SELECT my_level, c1, time_stamp FROM my_product WHERE productid = 2364"),
              (std::vector<RawRow>(3, RawRow{"12", "0", "0"})));
    EXPECT_EQ(RawQuery(player, "SELECT fighter_level FROM my_fighter WHERE productid = 2364"),
              (std::vector<RawRow>(3, RawRow{"1"})));
    EXPECT_EQ(ProductData::TotalActiveProductCount(2364), 3);
    // Three dragons of one kind take that kind off the list once.
    EXPECT_EQ(ProductData::allNotBuyProduct.size(), notOwned - 1);
}

TEST(ProductDataWithoutStartUp, ChangesAreRefusedAndLookUpsFindNothing) {
    store_test::StoreFolder folder;
    // Opens the store directly, since there is no AppDelegate whose creation would do it.
    DatabaseManager::sharedManager(true);
    // Created after the store is opened, so the count below covers what the reload logs.
    testing_support::LogCapture log;
    ProductData::ReloadProductData();
    // Without an AppDelegate there are no lists to fill. The reload reports this once, and the
    // look-ups that follow answer with null or 0.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(ProductData::GetSelectedProductData(), nullptr);
    EXPECT_EQ(ProductData::GetProductDataForProductId(2358), nullptr);
    EXPECT_EQ(ProductData::TotalActiveProductCount(2358), 0);
}

TEST(ProductDataAtStartUp, FirstStartCreatesTheStartEggAndSelectsIt) {
    store_test::StoreFolder folder;
    engine::Application::SetVersionOverride("1.5");
    // Holds back the remote configuration's answers, so the first start has to manage without
    // them. It is configured before the scene is built, ahead of anything that might ask.
    sdk::RemoteConfigBehaviour held;
    held.holdAnswers = true;
    sdk::RemoteConfigService::Configure(held);
    content::BuildMainScene();
    // A single frame must be enough for the start-up to run and create the egg.
    engine::Engine::Instance().Tick(1.0 / 60);

    AppDelegate* app = AppDelegate::SharedManager();
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->allProductData.size(), 1u);
    EXPECT_TRUE(app->allResearchProductData.empty());
    const auto& egg = *app->allProductData.front();
    EXPECT_EQ(egg.productInfo.productid, 2358);
    EXPECT_EQ(egg.myProduct->my_level, 6);
    EXPECT_EQ(egg.myProduct->slot_info, "0,1");
    EXPECT_EQ(egg.myProduct->emotions, "0,0,0");
    EXPECT_EQ(egg.myFighter.fighter_level, 1);
    // The stored selection is the dragon's key, while selectedProductIndex is its place in the
    // list.
    EXPECT_EQ(engine::Prefs::GetInt(Constants::SelectedMyProductId, 0), egg.myProduct->my_productid);
    EXPECT_EQ(app->selectedProductIndex, 0);
    // Only the egg's kind has left the list of kinds still to be had.
    EXPECT_EQ(ProductData::allNotBuyProduct.size(), DBProductInfo::GetAllProductInfo().size() - 1);
    const std::string player = folder.File("scores.sqlite");
    EXPECT_EQ(RawQuery(player, "SELECT COUNT(*) FROM my_product").at(0)[0], "1");
    // Ties the single fighter row to the egg through the owner's key.
    EXPECT_EQ(RawQuery(player, "SELECT my_productid FROM my_fighter").at(0)[0],
              std::to_string(egg.myProduct->my_productid));
}

}  // namespace
