/*
 * Checks how a fighter's five statistics are worked out from the catalogue for a kind and a level,
 * or taken from an owned dragon's fighter row. The level test first rewrites the catalogue with
 * small round numbers, so that its expected sums can be done by hand, while the others use the
 * shipped rows or no rows at all. In both ways of building them, health comes out with defence
 * added to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "model/FighterAttributes.h"
#include "model/ProductData.h"
#include "startup/AppDelegate.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/StoreTestSupport.h"

namespace {

// Expected lists must keep this order: power, attack, defence, health, speed.
std::vector<int> Values(const FighterAttributes& a) { return {a.power, a.attack, a.defence, a.health, a.speed}; }

class FighterAttributesTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::string player = folder.File("scores.sqlite");

    void SetUp() override {
        engine::Application::SetVersionOverride("1.5");
        // The delegate is created but no profile or dragon is loaded, so the fighter table starts
        // empty and a later count of 0 means something.
        engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    }

    // Rarity 1 rebuilt with two tiers of capacity 10 and 20, a third whose capacity slipped below them,
    // and numbers that cannot be confused, before the catalogue cache has read it. Kind 2358 is of rarity 1
    // and starts from 100, 200, 300, 400, 500.
    static void UseTwoTiers() {
        auto& db = store::Connection(store::DatabaseFile::Catalogue);
        db.Execute("UPDATE product_info SET rarity = 1 WHERE productid = 2358");
        db.Execute("UPDATE fighter_info SET power = 100, attack = 200, defence = 300, health = 400, speed = 500 "
                   "WHERE productid = 2358");
        db.Execute("DELETE FROM fighter_evolve WHERE rarity = 1");
        db.Execute("DELETE FROM fighter_update WHERE rarity = 1");
        // Capacities count levels from the start, not per tier: 10 and then 20 give tier 1 ten
        // levels of its own, and 15 after 20 gives tier 2 none. Starting values, increments and
        // bonuses differ in size, so a wrong sum shows which part went astray.
        db.Execute("INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity, power, attack, defence, "
                   "health, speed) VALUES (0, 1, '4,0', 10, 1000, 2000, 3000, 4000, 5000),"
                   " (1, 1, '4,5', 20, 10000, 20000, 30000, 40000, 50000),"
                   " (2, 1, '4,9', 15, 0, 0, 0, 0, 0)");
        db.Execute("INSERT INTO fighter_update (tier, rarity, power, attack, defence, health, speed) VALUES"
                   " (0, 1, 1, 2, 3, 4, 5), (1, 1, 10, 20, 30, 40, 50), (2, 1, 100, 200, 300, 400, 500)");
    }
};

// Level 1 has no increments, so level 12 asks for eleven. For power, tier 0 gives 100 + 10 x 1 =
// 110, passing it adds 1000, and one step in tier 1 adds 10, making 1120. Level 22 has both tiers
// full, 1110 + 10 x 10 = 1210, and passing tier 1 adds 10000. Defence enters health only through
// the base: the steps and bonuses of health are its own 4 and 4000.
TEST_F(FighterAttributesTest, LevelWalksTheTiersAddingIncrementsAndTheBonusForEachTierPassed) {
    UseTwoTiers();
    // Base health counts defence too: 400 + 300.
    const struct {
        int level;
        std::vector<int> values;
    } cases[] = {
        {1, {100, 200, 300, 700, 500}},
        {2, {101, 202, 303, 704, 505}},
        {11, {110, 220, 330, 740, 550}},  // all ten levels of tier 0, not yet past it
        {12, {1110 + 10, 2220 + 20, 3330 + 30, 4740 + 40, 5550 + 50}},
        {15, {1110 + 40, 2220 + 80, 3330 + 120, 4740 + 160, 5550 + 200}},
        {21, {1210, 2420, 3630, 5140, 6050}},  // tier 1 full, not yet past it
        // Past tier 1 as well; the slipped tier and the missing ones add no levels, nor take any back.
        {22, {11210, 22420, 33630, 45140, 56050}},
        {40, {11210, 22420, 33630, 45140, 56050}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Values(FighterAttributes::Create(2358, c.level)), c.values) << "level " << c.level;
    // The overload that takes a catalogue entry must agree with the one that looks the kind up by
    // number.
    EXPECT_EQ(Values(FighterAttributes::Create(&DBProductInfo::GetProductInfo(2358), 15)),
              Values(FighterAttributes::Create(2358, 15)));
}

TEST_F(FighterAttributesTest, ShippedKindAtLevelOneIsItsCatalogueRowAndWritesNothing) {
    const std::string catalogue = folder.File("scores-A.sqlite");
    const auto r = store_test::RawQuery(catalogue,
                                        "SELECT power, attack, defence, health, speed FROM fighter_info WHERE productid = 2361")
                       .at(0);
    const auto n = [&](int k) { return std::stoi(r[static_cast<std::size_t>(k)].value()); };
    // With no increments at level 1, the catalogue row comes back as it is except for health,
    // which is columns 3 and 2 together.
    EXPECT_EQ(Values(FighterAttributes::Create(2361, 1)), (std::vector<int>{n(0), n(1), n(2), n(3) + n(2), n(4)}));
    EXPECT_EQ(store_test::RawQuery(player, "SELECT COUNT(*) FROM my_fighter").at(0)[0], "0");
}

TEST_F(FighterAttributesTest, MissingRowsGiveTheDefaultsAndADragonGivesItsFighterRow) {
    const std::vector<int> defaults = {0, 100, 70, 90, 50};
    EXPECT_EQ(Values(FighterAttributes::Create(nullptr, nullptr, 5)), defaults);
    // A known kind does not help when the second argument is null: the defaults are still used,
    // not the kind's own numbers.
    EXPECT_EQ(Values(FighterAttributes::Create(&DBProductInfo::GetProductInfo(2358), nullptr, 5)), defaults);
    EXPECT_EQ(Values(FighterAttributes::Create(std::shared_ptr<ProductData>{})), defaults);
    // The cast names the pointer type so that the overload for a catalogue entry is chosen. That
    // one answers null with zeros, unlike the defaults above.
    EXPECT_EQ(Values(FighterAttributes::Create(static_cast<const DBProductInfo*>(nullptr), 5)),
              (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Values(FighterAttributes::Create()), (std::vector<int>{0, 0, 0, 0, 0}));

    // Built in memory only, with five different values, so a swapped field would show. Health
    // reads as 4 + 3 = 7.
    auto dragon = ProductData::Create();
    dragon->myFighter.power = 1;
    dragon->myFighter.attack = 2;
    dragon->myFighter.defence = 3;
    dragon->myFighter.health = 4;
    dragon->myFighter.speed = 5;
    const FighterAttributes read = FighterAttributes::Create(dragon);
    EXPECT_EQ(read.productData, dragon);
    EXPECT_EQ(Values(read), (std::vector<int>{1, 2, 3, 7, 5}));
}

}  // namespace
