/*
 * Checks the purse of resource amounts against a real player database in a temporary folder. Most
 * fixture tests write known rows with StoreAmounts, let ResourcesData read them, call one
 * operation and compare the amounts held in memory with those in the file. The purse works from a
 * loaded list, so rows must be written before it reads the table, or LoadData must follow. Further
 * tests cover cost string parsing, the player's level check and the reward for reaching level
 * three.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "model/ResourcesData.h"
#include "startup/AppDelegate.h"
#include "startup/DBUserInfo.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/StoreTestSupport.h"

using store_test::RawQuery;

namespace {

using Amounts = std::map<int, int>;  // resid -> amount

class ResourcesDataTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    // Built from folder, so folder has to stay declared above it: members are initialised in
    // declaration order.
    std::string player = folder.File("scores.sqlite");

    // Runs ahead of each test body, and so before the first StoreAmounts call or use of the purse.
    void SetUp() override { DatabaseManager::sharedManager(true); }

    // Puts the four shipped resources at known amounts in the file, before the purse reads it.
    static void StoreAmounts(int coins, int foods, int bucks, int materials) {
        auto& db = store::Connection(store::DatabaseFile::Player);
        // The old rows go first, so the fixed ids 1 to 4 cannot meet existing ones and no other
        // resource gets into the expected maps.
        db.Execute("DELETE FROM resources");
        db.Execute("INSERT INTO resources (resid, res_name, amount, bucks_value) VALUES (1, 'coins', " +
                   std::to_string(coins) + ", 1), (2, 'foods', " + std::to_string(foods) + ", 250), (3, 'bucks', " +
                   std::to_string(bucks) + ", 100), (4, 'evo_materials', " + std::to_string(materials) + ", 50)");
    }

    // Read straight from the file, so a change kept only in memory shows up as a fault.
    Amounts StoredAmounts() const {
        // Keyed by resid, so the comparison does not depend on the row order, which the query
        // leaves open.
        Amounts amounts;
        for (const auto& row : RawQuery(player, "SELECT resid, amount FROM resources"))
            amounts[std::stoi(*row[0])] = std::stoi(*row[1]);
        return amounts;
    }

    // The in-memory counterpart of StoredAmounts, in the same shape so that both can be compared
    // with one expected map.
    static Amounts HeldAmounts() {
        Amounts amounts;
        for (const DBResourceInfo& info : ResourcesData::SharedManager()->allResourceInfo)
            amounts[info.resid] = info.amount;
        return amounts;
    }
};

TEST_F(ResourcesDataTest, PurseHoldsEveryRowInTableOrderAndAnswersMissingIndicesWithZero) {
    StoreAmounts(10, 25, 3, 7);
    ResourcesData* purse = ResourcesData::SharedManager();
    EXPECT_EQ(ResourcesData::SharedManager(), purse);

    // Kept as a vector because the order itself is under test; an Amounts map would sort it away.
    std::vector<int> order;
    for (const DBResourceInfo& info : purse->allResourceInfo) order.push_back(info.resid);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(purse->AmountOfResources(2), 25);
    // bucks_value is stored in hundredths: 250 in the table reads as 2.5, and 50 as 0.5.
    EXPECT_FLOAT_EQ(purse->BucksValueForResource(2), 2.5f);
    EXPECT_FLOAT_EQ(purse->BucksValueForResource(4), 0.5f);
    EXPECT_EQ(purse->GetResourceInfo(4).amount, 7);
    EXPECT_EQ(purse->GetResourceInfo(4).res_name, "evo_materials");
    // Covers both sides of the held ids 1 to 4, including -1, the index that price and reward
    // strings use for experience.
    for (int missing : {-2, -1, 0, 5}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(purse->AmountOfResources(missing), 0);
        EXPECT_FLOAT_EQ(purse->BucksValueForResource(missing), 0.0f);
    }

    // A row added behind the purse's back: read by key, but not held until the table is read again.
    store::Connection(store::DatabaseFile::Player)
        .Execute("INSERT INTO resources (resid, res_name, amount, bucks_value) VALUES (9, 'gems', 40, 300)");
    EXPECT_EQ(purse->GetResourceInfo(9).amount, 40);
    EXPECT_EQ(purse->AmountOfResources(9), 0);
    // A key without a row gives an info whose resid is 0 rather than a failure.
    EXPECT_EQ(purse->GetResourceInfo(77).resid, 0);
    purse->LoadData();
    // Five entries, not nine: LoadData replaces the held list instead of appending the table to
    // it.
    EXPECT_EQ(purse->allResourceInfo.size(), 5u);
    EXPECT_EQ(purse->AmountOfResources(9), 40);
    EXPECT_FLOAT_EQ(purse->BucksValueForResource(9), 3.0f);
}

TEST_F(ResourcesDataTest, EveryChangeReachesTheMemoryAndTheFileAtOnce) {
    struct Case {
        const char* label;
        std::function<void(ResourcesData&)> change;
        Amounts expected;  // starting from 10 coins, 25 foods, 3 bucks, 7 materials
    };
    // Each case starts from the same amounts. Doubling applies to the reward, not the balance:
    // "3,5" turns 3 bucks into 3 + 2 * 5 = 13. Paying subtracts, so the price -2147483648 would
    // raise 3 bucks to 2147483651, which is held at INT_MAX.
    const std::vector<Case> cases = {
        {"add without asking for the update", [](ResourcesData& p) { p.AddResource(2, 15, false); },
         {{1, 10}, {2, 40}, {3, 3}, {4, 7}}},
        {"add a negative amount", [](ResourcesData& p) { p.AddResource(4, -9, true); },
         {{1, 10}, {2, 25}, {3, 3}, {4, -2}}},
        {"add to an index with no row", [](ResourcesData& p) { p.AddResource(6, 100, true); },
         {{1, 10}, {2, 25}, {3, 3}, {4, 7}}},
        {"set an amount", [](ResourcesData& p) { p.UpdateResource(3, 99); }, {{1, 10}, {2, 25}, {3, 99}, {4, 7}}},
        {"reward string skips experience", [](ResourcesData& p) { p.AddResource("-1,50;1,5"); },
         {{1, 15}, {2, 25}, {3, 3}, {4, 7}}},
        {"reward string, later pairs add up", [](ResourcesData& p) { p.AddResource("2,1;3,2;2,4"); },
         {{1, 10}, {2, 30}, {3, 5}, {4, 7}}},
        {"doubled reward", [](ResourcesData& p) { p.AddResourceDouble("3,5"); }, {{1, 10}, {2, 25}, {3, 13}, {4, 7}}},
        {"doubled reward skips experience", [](ResourcesData& p) { p.AddResourceDouble("-1,5;4,-2"); },
         {{1, 10}, {2, 25}, {3, 3}, {4, 3}}},
        {"pay a price", [](ResourcesData& p) { p.AddResourceToBuy("2,20;1,5"); }, {{1, 5}, {2, 5}, {3, 3}, {4, 7}}},
        {"pay a price with experience in it", [](ResourcesData& p) { p.AddResourceToBuy("-1,40;4,7"); },
         {{1, 10}, {2, 25}, {3, 3}, {4, 0}}},
        {"pay the empty price", [](ResourcesData& p) { p.AddResourceToBuy(""); }, {{1, 10}, {2, 25}, {3, 3}, {4, 7}}},
        {"pay a price with a bare number", [](ResourcesData& p) { p.AddResourceToBuy("1,4;9"); },
         {{1, 6}, {2, 25}, {3, 3}, {4, 7}}},
        {"amounts stop at the top", [](ResourcesData& p) { p.AddResource(1, INT_MAX, true); },
         {{1, INT_MAX}, {2, 25}, {3, 3}, {4, 7}}},
        {"doubling stops at the top", [](ResourcesData& p) { p.AddResourceDouble("2,2147483647"); },
         {{1, 10}, {2, INT_MAX}, {3, 3}, {4, 7}}},
        {"paying the lowest number stops at the top", [](ResourcesData& p) { p.AddResourceToBuy("3,-2147483648"); },
         {{1, 10}, {2, 25}, {3, INT_MAX}, {4, 7}}},
        {"amounts stop at the bottom", [](ResourcesData& p) {
             // Two steps are needed to pass the lower limit: 7 + INT_MIN is -2147483641 and still
             // fits, then paying 10 would give -2147483651, below INT_MIN.
             p.AddResource(4, INT_MIN, true);
             p.AddResourceToBuy("4,10");
         },
         {{1, 10}, {2, 25}, {3, 3}, {4, INT_MIN}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoreAmounts(10, 25, 3, 7);
        ResourcesData& purse = *ResourcesData::SharedManager();
        // The shared purse may still hold the previous case's amounts, so it has to read the
        // freshly written rows again.
        purse.LoadData();
        c.change(purse);
        EXPECT_EQ(HeldAmounts(), c.expected);
        EXPECT_EQ(StoredAmounts(), c.expected);
    }
}

TEST_F(ResourcesDataTest, PriceCheckNeedsEveryPairAndTakesNothing) {
    // A price equal to the balance passes: 4 coins cover "1,4" but not "1,5". A resource without a
    // row counts as zero, so "-1,0" passes and "9,1" fails. An empty pair does not end the check,
    // as "2,20;;1,5" still fails on its coins.
    struct Case {
        const char* price;
        bool available;
    };
    // 4 coins, 25 foods, 3 bucks, 7 materials; no experience row.
    const std::vector<Case> cases = {
        {"2,20;1,5", false},  {"2,20;1,4", true},   {"2,0;1,0", true},    {"", true},
        {"2,25", true},       {"2,26", false},      {"3,3;4,8", false},   {"1,-5", true},
        {"2,20;7", true},     {"2,20,1", true},     {";;", true},         {"-1,50;1,5", false},
        {"-1,0", true},       {"9,1", false},       {"1,x", false},       {"2,20;;1,5", false},
    };
    StoreAmounts(4, 25, 3, 7);
    ResourcesData* purse = ResourcesData::SharedManager();
    // Taken before the checks and compared at the end, which proves that asking for a price
    // changes neither the memory nor the file.
    const Amounts before = StoredAmounts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(purse->CheckResourceAvailable(c.price, true), c.available);
        // The flag must not alter the answer, so each price is asked with both values.
        EXPECT_EQ(purse->CheckResourceAvailable(c.price, false), c.available);
    }
    EXPECT_TRUE(purse->CheckResourceAvailable(2, 25, true));
    EXPECT_FALSE(purse->CheckResourceAvailable(2, 26, true));
    EXPECT_FALSE(purse->CheckResourceAvailable(8, 1, false));
    EXPECT_TRUE(purse->CheckResourceAvailable(8, 0, false));
    EXPECT_EQ(HeldAmounts(), before);
    EXPECT_EQ(StoredAmounts(), before);
}

// Repeated pairs are not summed here: "1,5;1,7" gives 7, whereas AddResource adds up every pair of
// a reward. A bare index, as in "4,9;4", leaves the earlier amount standing.
TEST(CostStringTest, AmountOfAnIndexIsItsLastPair) {
    struct Case {
        const char* cost;
        int type;
        int amount;
    };
    for (const Case& c : {Case{"1,5;1,7", 1, 7}, Case{"1,5;1,7", 2, 0}, Case{"2,20;1,5", 2, 20},
                          Case{"2,-3", 2, -3}, Case{"-1,50;1,5", -1, 50}, Case{"", 1, 0}, Case{"4,9;4", 4, 9},
                          // blanks around a number are forgiven, blanks inside it and a '+' are not
                          Case{" 2 , 20 ", 2, 20}, Case{"2,\t5\r\n", 2, 5}, Case{"2,2 0", 2, 0},
                          Case{"2,+5", 2, 0}}) {
        SCOPED_TRACE(std::string(c.cost) + " for " + std::to_string(c.type));
        EXPECT_EQ(ResourcesData::GetAmountResource(c.cost, c.type), c.amount);
    }
}

TEST_F(ResourcesDataTest, LevelCheckComparesWithThePlayersLevel) {
    // Before start-up there is no player: only items without a level requirement pass.
    EXPECT_TRUE(ResourcesData::CheckLevelAvailability(0));
    EXPECT_FALSE(ResourcesData::CheckLevelAvailability(1));

    engine::Application::SetVersionOverride("1.5");
    AppDelegate* app = engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    app->userInfo.level = 4;
    // The player's own level is the boundary: at level 4 an item for level 4 passes and one for
    // level 5 does not.
    for (auto [itemLevel, ok] : std::vector<std::pair<int, bool>>{{1, true}, {4, true}, {5, false}}) {
        SCOPED_TRACE(itemLevel);
        EXPECT_EQ(ResourcesData::CheckLevelAvailability(itemLevel), ok);
    }
}

TEST_F(ResourcesDataTest, ReachingLevelThreeGivesTheFoodsRowItsReward) {
    StoreAmounts(10, 25, 3, 7);
    auto& db = store::Connection(store::DatabaseFile::Player);
    // Replaces the level table so that the thresholds are known: 130 experience lies past level 3
    // at 120 and far short of level 4 at 9000. The zero bonuses keep coins and bucks still.
    db.Execute("DELETE FROM levels");
    db.Execute("INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks) VALUES"
               " (1, 0, 0, 0), (2, 50, 0, 0), (3, 120, 0, 0), (4, 9000, 0, 0)");
    DBUserInfo profile;
    profile.UDID = "deviceUDID";
    profile.level = 2;
    profile.experience = 130;
    DBUserInfo player = DBUserInfo::Create(profile.InsertIntoDatabase());

    // The player is already at level 2, so this call must leave the foods at 25.
    player.UpdateLevel(2, false);
    EXPECT_EQ(StoredAmounts()[2], 25);
    player.UpdateLevel(3, false);
    // The reward is 110 foods: 25 + 110 = 135, expected in the file and in the shared purse alike.
    EXPECT_EQ(StoredAmounts()[2], 135);
    EXPECT_EQ(ResourcesData::SharedManager()->AmountOfResources(2), 135);
    // Guards the other three rows. A lost row would read as 0 through the map's operator[] and
    // fail against these non-zero amounts.
    EXPECT_EQ((Amounts{{1, StoredAmounts()[1]}, {3, StoredAmounts()[3]}, {4, StoredAmounts()[4]}}),
              (Amounts{{1, 10}, {3, 3}, {4, 7}}));
}

}  // namespace
