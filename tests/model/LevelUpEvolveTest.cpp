/*
 * Ages and evolves dragons, then compares the in-memory dragon and the rows read back with raw SQL
 * against numbers worked out from the increments. The fixture sets up a store folder, an
 * AppDelegate component and a loaded collection, in that order, and Dragon() then creates a dragon
 * and gives it the wanted months. Months live in the owned row's my_level, twelve to a level,
 * while the fighter's own level and stats live in a separate fighter row, so the two are checked
 * separately. The price parser and the shared instance are tested at the end without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "model/LevelUpEvolve.h"
#include "model/Objects.h"
#include "model/ResourcesData.h"
#include "model/ProductData.h"
#include "startup/AppDelegate.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/StoreTestSupport.h"

namespace {

using store_test::RawQuery;
using store_test::RawRow;

// The order has to match the SELECT in StoredFighter, because the two lists are compared position
// by position. Index 0 is the fighter level.
std::vector<int> Stats(const DBMyFighter& f) { return {f.fighter_level, f.power, f.health, f.attack, f.defence, f.speed}; }

class LevelUpEvolveTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    // Members are initialised in declaration order, so folder must stay above this line, which
    // asks it for the path.
    std::string player = folder.File("scores.sqlite");
    AppDelegate* app = nullptr;

    void SetUp() override {
        engine::Application::SetVersionOverride("1.5");
        app = engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
        // Comes after the AppDelegate is created, because the loaded dragons go into that
        // component's lists.
        ProductData::ReloadProductData();
    }

    // A grown dragon of the start kind aged `months`, as the collection holds it.
    std::shared_ptr<ProductData> Dragon(int months) {
        ProductData::CreateProductInDatabase(2358, false, 1, "");
        // Creation appends to the collection, so the new dragon is the last entry.
        const auto dragon = app->allProductData.back();
        // Replaces the 12 months that creation at level 1 gives. The fighter level is not derived
        // again, so it stays 1 even for Dragon(40).
        dragon->myProduct->my_level = months;
        dragon->myProduct->UpdateDatabase();
        // The price was worked out for the months at creation, so it has to be set again after
        // they change.
        dragon->setFighterUpdatePrice();
        return dragon;
    }

    RawRow StoredFighter(const ProductData& d) const {
        // at(0) throws if the fighter row is missing, so a lost row fails the test rather than
        // passing as an empty one.
        return RawQuery(player, "SELECT fighter_level, power, health, attack, defence, speed FROM my_fighter WHERE "
                                "my_fighterid = ?",
                        {d.myFighter.my_fighterid})
            .at(0);
    }
    int StoredMonths(const ProductData& d) const {
        // The column is called my_level but counts months; 17 here means level 1 and five months.
        return std::stoi(RawQuery(player, "SELECT my_level FROM my_product WHERE my_productid = ?",
                                  {d.myProduct->my_productid})
                             .at(0)[0]
                             .value());
    }
    // Raw queries return each column as optional text, so the expected numbers are turned into the
    // same form before comparing.
    static RawRow AsRow(const std::vector<int>& values) {
        RawRow row;
        for (int v : values) row.emplace_back(std::to_string(v));
        return row;
    }
};

TEST_F(LevelUpEvolveTest, MonthsRaiseTheFighterOnlyWhenTheyCrossIntoANewLevel) {
    // A level up needs months / 12 to change: 13 to 14 stays at 1, 23 to 24 goes from 1 to 2, and
    // 35 to 37 goes from 2 to 3. The case 12 + 24 jumps from level 1 to 3 and still earns a single
    // fighter level.
    const struct {
        int from, by;
        bool levelsUp;
    } cases[] = {{13, 1, false}, {23, 1, true}, {11, 1, true}, {12, 24, true}, {0, 11, false}, {35, 2, true}};
    for (const auto& c : cases) {
        const auto dragon = Dragon(c.from);
        // A copy, because LevelUp changes the dragon's fighter in place.
        const DBMyFighter before = dragon->myFighter;
        const DBFighterUpdate& step = dragon->fighterUpdateInfo.value();
        // Left empty until the callback runs, so an answer that never comes is told apart from a
        // refusal.
        std::optional<bool> answered;
        LevelUpEvolve::LevelUp(*dragon, c.by, [&](bool applied) { answered = applied; });
        EXPECT_EQ(answered, true);
        EXPECT_EQ(dragon->myProduct->my_level, c.from + c.by);
        EXPECT_EQ(StoredMonths(*dragon), c.from + c.by);
        // However many levels the months span, one level's increments.
        const std::vector<int> expected =
            c.levelsUp ? std::vector<int>{before.fighter_level + 1, before.power + step.power, before.health + step.health,
                                          before.attack + step.attack, before.defence + step.defence,
                                          before.speed + step.speed}
                       : Stats(before);
        EXPECT_EQ(Stats(dragon->myFighter), expected) << c.from << "+" << c.by;
        EXPECT_EQ(StoredFighter(*dragon), AsRow(expected)) << c.from << "+" << c.by;
    }
}

TEST_F(LevelUpEvolveTest, UpdatePriceFollowsOnlyALevelChange) {
    const auto dragon = Dragon(10);
    EXPECT_EQ(dragon->strFighterUpdatePrice, "1,7");
    // The empty callback is accepted; the caller need not ask for the answer.
    LevelUpEvolve::LevelUp(*dragon, 1, {});  // 11 would cost 10 coins, but the level is still 0
    EXPECT_EQ(dragon->strFighterUpdatePrice, "1,7");
    LevelUpEvolve::LevelUp(*dragon, 1, {});  // 12
    EXPECT_EQ(dragon->strFighterUpdatePrice, "1,10");
    // Set by hand without refreshing the price, so the text still shows the price from month 12.
    // The next call goes from 29 to 30, both level 2, and must leave it alone.
    dragon->myProduct->my_level = 29;
    LevelUpEvolve::LevelUp(*dragon, 1, {});  // 30 would cost 15, still level 2
    EXPECT_EQ(dragon->strFighterUpdatePrice, "1,10");
    // 30 + 6 = 36 crosses from level 2 to 3, which is what makes the price be read again.
    LevelUpEvolve::LevelUp(*dragon, 6, {});  // 36
    EXPECT_EQ(dragon->strFighterUpdatePrice, "1,15");
}

// The egg starts at 6 months, so five taps bring it to 11, still level 0 and Age_Baby. The sixth
// reaches 12, which changes the stage and the fighter level in the same call.
TEST_F(LevelUpEvolveTest, NewEggHatchesAfterSixTapsWithItsSecondFighterLevel) {
    ProductData::CreateProductInDatabase(2358, true, 1, "");
    const auto egg = app->allProductData.back();
    ASSERT_EQ(egg->myProduct->my_level, 6);
    std::vector<std::pair<Age, int>> seen;
    for (int tap = 0; tap < 6; ++tap) {
        LevelUpEvolve::LevelUp(*egg, 1, {});
        seen.emplace_back(Objects::ProductAgeLevel(*egg), egg->myFighter.fighter_level);
    }
    const std::vector<std::pair<Age, int>> expected = {{Age_Baby, 1}, {Age_Baby, 1}, {Age_Baby, 1},
                                                       {Age_Baby, 1}, {Age_Baby, 1}, {Age_A, 2}};
    EXPECT_EQ(seen, expected);
}

TEST_F(LevelUpEvolveTest, WholeLevelAndEvolveUpdateAddTwelveMonthsAndOneFighterLevel) {
    // Both calls must leave the same rows behind. EvolveUpdate takes no callback, so its success
    // shows only in the stored values.
    for (const bool viaEvolveUpdate : {false, true}) {
        const auto dragon = Dragon(5);  // 17 months: a level up, whatever the comparison would say
        const DBMyFighter before = dragon->myFighter;
        const DBFighterUpdate step = dragon->fighterUpdateInfo.value();
        std::optional<bool> answered;
        if (viaEvolveUpdate) LevelUpEvolve::EvolveUpdate(*dragon);
        else LevelUpEvolve::LevelUp(*dragon, [&](bool applied) { answered = applied; });
        if (!viaEvolveUpdate) {
            EXPECT_EQ(answered, true);
        }
        EXPECT_EQ(StoredMonths(*dragon), 17);
        const std::vector<int> expected = {before.fighter_level + 1, before.power + step.power,
                                           before.health + step.health, before.attack + step.attack,
                                           before.defence + step.defence, before.speed + step.speed};
        EXPECT_EQ(StoredFighter(*dragon), AsRow(expected)) << viaEvolveUpdate;
    }
}

TEST_F(LevelUpEvolveTest, TierWithoutIncrementsStillCountsTheLevel) {
    const auto dragon = Dragon(11);
    // Takes the increments away before a step that crosses a level (11 to 12). The fighter level
    // must still rise by one while the other five stats keep their values.
    dragon->fighterUpdateInfo.reset();
    const DBMyFighter before = dragon->myFighter;
    LevelUpEvolve::LevelUp(*dragon, 1, {});
    std::vector<int> expected = Stats(before);
    expected[0] += 1;
    EXPECT_EQ(StoredFighter(*dragon), AsRow(expected));
}

TEST_F(LevelUpEvolveTest, DragonWithoutOwnedRowIsNotAged) {
    // An opponent has a fighter row, here at level 3, but no owned row, so there are no months to
    // raise. Both overloads must report false and leave the fighter at 3.
    const auto opponent = ProductData::CreateOpponentFighterInDatabase(2358, 3, 1);
    ASSERT_TRUE(opponent);
    std::vector<bool> answers;
    LevelUpEvolve::LevelUp(*opponent, 1, [&](bool applied) { answers.push_back(applied); });
    LevelUpEvolve::LevelUp(*opponent, [&](bool applied) { answers.push_back(applied); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(StoredFighter(*opponent)[0], "3");
}

TEST_F(LevelUpEvolveTest, EvolvingMovesToTheNextTierWithItsBonusAndRows) {
    const auto dragon = Dragon(40);
    const DBMyFighter before = dragon->myFighter;
    const int rarity = dragon->productInfo.rarity;
    // Looks up the step by target tier and rarity. The assertion below makes sure tier 1 was
    // really found before its bonus is used in the sums.
    const auto next = DBFighterEvolve::Create(1, rarity);
    ASSERT_EQ(next->tier, 1);
    LevelUpEvolve::Evolve(*next, *dragon);
    EXPECT_EQ(dragon->myProduct->my_tier, 1);
    EXPECT_EQ(RawQuery(player, "SELECT my_tier FROM my_product WHERE my_productid = ?", {dragon->myProduct->my_productid})
                  .at(0)[0],
              "1");
    // Evolving adds the tier's bonus to the stats but does not raise the fighter level, unlike a
    // level up.
    const std::vector<int> expected = {before.fighter_level, before.power + next->power, before.health + next->health,
                                       before.attack + next->attack, before.defence + next->defence,
                                       before.speed + next->speed};
    EXPECT_EQ(StoredFighter(*dragon), AsRow(expected));
    // The dragon also carries the increments and evolve data of its tier. Both must be swapped for
    // those of tier 1, or later level ups would add the amounts of the old tier.
    ASSERT_TRUE(dragon->fighterUpdateInfo);
    EXPECT_EQ(dragon->fighterUpdateInfo->tier, 1);
    EXPECT_EQ(dragon->fighterEvolveInfo->tier, 1);
    EXPECT_EQ(dragon->fighterUpdateInfo->rarity, rarity);
}

TEST_F(LevelUpEvolveTest, EvolvingChargesTheMaterialsInBucksUntilThePurseRunsShort) {
    // The shipped tiers: tier 1 costs 500 coins and 5 materials, tier 2 1200 and 10, tier 3 2500 and 20.
    const auto dragon = Dragon(40);
    // Read from the table on each call, so it shows the amount at that moment.
    const auto bucks = [&] {
        return RawQuery(player, "SELECT amount FROM resources WHERE resid = 3").at(0)[0].value();
    };
    const auto coinsAndMaterials = [&] {
        return RawQuery(player, "SELECT amount FROM resources WHERE resid IN (1, 4) ORDER BY resid");
    };
    // Taken before the first step, to show at the end that neither coins nor materials were spent.
    const auto untouched = coinsAndMaterials();
    ASSERT_EQ(bucks(), "24");

    std::vector<bool> answers;
    const auto record = [&](bool applied) { answers.push_back(applied); };
    LevelUpEvolve::Evolve(*dragon, record);
    // The amount of materials is taken as the same amount of bucks: 24 - 5 = 19, then 19 - 10 = 9.
    EXPECT_EQ(bucks(), "19");
    LevelUpEvolve::Evolve(*dragon, record);
    EXPECT_EQ(bucks(), "9");
    // The state a refused third step must leave in the fighter row.
    const DBMyFighter atTierTwo = dragon->myFighter;
    LevelUpEvolve::Evolve(*dragon, record);  // 20 bucks wanted, 9 held
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(bucks(), "9");
    EXPECT_EQ(coinsAndMaterials(), untouched);
    EXPECT_EQ(dragon->myProduct->my_tier, 2);
    EXPECT_EQ(RawQuery(player, "SELECT my_tier FROM my_product WHERE my_productid = ?", {dragon->myProduct->my_productid})
                  .at(0)[0],
              "2");
    EXPECT_EQ(StoredFighter(*dragon), AsRow(Stats(atTierTwo)));
    EXPECT_EQ(ResourcesData::SharedManager()->AmountOfResources(3), 9);
}

TEST_F(LevelUpEvolveTest, EvolvePriceWithoutMaterialsIsFree) {
    // Leaves only a coins pair in the price, for every rarity of tier 1. With no materials pair
    // nothing is charged, so the purse keeps its 1800 coins and 24 bucks and the step still
    // succeeds.
    store::Connection(store::DatabaseFile::Catalogue).Execute("UPDATE fighter_evolve SET evolve_price = '1,100' WHERE tier = 1");
    const auto dragon = Dragon(40);
    std::optional<bool> answered;
    LevelUpEvolve::Evolve(*dragon, [&](bool applied) { answered = applied; });
    EXPECT_EQ(answered, true);
    EXPECT_EQ(dragon->myProduct->my_tier, 1);
    EXPECT_EQ(RawQuery(player, "SELECT amount FROM resources WHERE resid IN (1, 3) ORDER BY resid"),
              (std::vector<RawRow>{{"1800"}, {"24"}}));
}

TEST(EvolvePriceInBucks, TheLastMaterialsPairIsChargedInBucks) {
    // Pairs are separated by semicolons, and only kind 4 is turned into kind 3. With several such
    // pairs the last one counts, so 4,5 and 4,7 give 7 and not 12. Empty pieces and pairs with a
    // bad amount are skipped, three-part entries do not count as pairs, and a price already in
    // kind 3 yields an empty text.
    const struct {
        std::string evolvePrice, bucks;
    } cases[] = {{"1,500;4,5", "3,5"}, {"4,5;1,9;4,7", "3,7"}, {"1,500", ""},    {"", ""},
                 {";4,5;;", "3,5"},    {"4,x;4,3", "3,3"},     {"4,5,1", ""},    {"3,8", ""}};
    for (const auto& c : cases) EXPECT_EQ(LevelUpEvolve::EvolvePriceInBucks(c.evolvePrice), c.bucks) << c.evolvePrice;
}

TEST(LevelUpEvolveInstance, OneSharedInstanceUntilReset) {
    store_test::StoreFolder folder;
    LevelUpEvolve* first = LevelUpEvolve::getInstance();
    EXPECT_EQ(LevelUpEvolve::getInstance(), first);
    // create() hands out a separate object and does not replace or return the shared one.
    EXPECT_NE(LevelUpEvolve::create().get(), first);
}

}  // namespace
