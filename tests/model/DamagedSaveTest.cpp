// Saves left damaged by a crash of an older version, by a full disk or by hand: each is repaired at the
// start or refused with a message naming what is wrong, never built on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/LevelUpEvolve.h"
#include "model/ProductData.h"
#include "model/ResourcesData.h"
#include "startup/AppDelegate.h"
#include "store/BadColumnValue.h"
#include "store/DBProductInfo.h"
#include "store/DBResourceInfo.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/StoreTestSupport.h"
#include "support/LogCapture.h"

namespace {

using store_test::RawExec;
using store_test::RawQuery;

// Matching on a part of a line lets a test check the words it cares about without fixing the whole
// wording of the log message.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Each test gets a save folder of its own, damages the player file with plain SQL, and then lets
// the game load it. What was saved is read back with SQL as well, so the file is checked apart
// from the dragons held in memory.
class DamagedSaveTest : public ::testing::Test {
protected:
    // Declared before the player path because members are built in order of declaration and the
    // path's initialiser calls File on this folder.
    store_test::StoreFolder folder;
    testing_support::LogCapture log;
    std::string player = folder.File("scores.sqlite");
    AppDelegate* app = nullptr;

    // Only creates the delegate and loads nothing, so a test can still put damage into the file
    // before the game's first look at it.
    void SetUp() override {
        engine::Application::SetVersionOverride("1.5");
        app = engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    }
    // The profile is loaded first and the dragons after it. On a save whose tables were emptied
    // this plays a first start again, which the loop over damaged values relies on.
    void Started() {
        app->LoadUserInfo(false);
        ProductData::ReloadProductData();
    }
    // Gives one string per row, with the columns joined by a bar and an absent value written as
    // NULL. A row holding 2358 twice becomes "2358|2358", so a whole result can be compared with a
    // list of literals.
    std::vector<std::string> Stored(const std::string& sql) {
        std::vector<std::string> out;
        for (const auto& row : RawQuery(player, sql)) {
            std::string line;
            for (const auto& v : row) line += (line.empty() ? "" : "|") + v.value_or("NULL");
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::int64_t> Keys(const std::vector<std::shared_ptr<ProductData>>& dragons) {
        std::vector<std::int64_t> keys;
        for (const auto& d : dragons) keys.push_back(d->myProduct->my_productid);
        return keys;
    }
};

TEST_F(DamagedSaveTest, AProfileWithoutADragonGetsTheStartDragonAgain) {
    // The row goes in before the start, so the game finds a profile but no owned dragon beside it.
    RawExec(player, "INSERT INTO users (UDID, coins, bucks, level) VALUES ('deviceUDID', 1800, 24, 1)");
    Started();
    // The join yields a row only when the owned dragon and its fighter share a key, so one line
    // proves that both were written and belong together.
    EXPECT_EQ(Stored("SELECT p.productid, f.productid FROM my_product p JOIN my_fighter f USING (my_productid)"),
              std::vector<std::string>{"2358|2358"});
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM users"), std::vector<std::string>{"1"});
    // The start dragon may be in either list, so only the sum of the two sizes is fixed.
    EXPECT_EQ(app->allProductData.size() + app->allResearchProductData.size(), 1u);
    EXPECT_TRUE(Contains(log.Lines(), "no dragon on show"));
}

TEST_F(DamagedSaveTest, AnOwnedDragonWithoutItsFighterGetsOneFromTheCatalogueOnce) {
    Started();
    // This path writes the owned row alone, which leaves the dragon without a fighter. The level 3
    // given here must come back as fighter_level in the repaired row.
    DBMyProduct lone = ProductData::InsertIntoMyProduct(2361, false, 3, "", false);
    lone.InsertIntoDatabase();
    ProductData::ReloadProductData();
    const std::string where = " WHERE my_productid = " + std::to_string(lone.my_productid);
    EXPECT_EQ(Stored("SELECT productid, fighter_level, ownership FROM my_fighter" + where),
              std::vector<std::string>{"2361|3|1"});
    const auto dragon = ProductData::GetProductDataForMyProductId(lone.my_productid);
    ASSERT_NE(dragon, nullptr);
    EXPECT_NE(dragon->myFighter.my_fighterid, 0);

    // Written once: the next load finds the row.
    ProductData::ReloadProductData();
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM my_fighter" + where), std::vector<std::string>{"1"});
    const auto lines = log.Lines();
    // The captured log covers both reloads, so a count of exactly one shows that the second load
    // had nothing left to repair.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("has no fighter row") != std::string::npos; }),
              1);
}

// Text or a number past 32 bits in an integer column: the dragon is reported by the table, column and key and
// left out, and no stand-in under key 0 takes its place.
TEST_F(DamagedSaveTest, AnOwnedRowThatCannotBeReadIsReportedAndSkipped) {
    // The value is pasted into the UPDATE as an SQL literal, which is why the text case carries
    // its own quotes. SQLite keeps such text, and a real like 2.5, even in an integer column.
    // 4294967308 is 2^32 + 12, so cutting it to 32 bits would give a believable level of 12
    // instead of an error.
    struct Case {
        const char* label;
        const char* value;
        const char* problem;
    };
    for (const Case& c : {Case{"text", "'lots'", "not an integer"}, Case{"past 32 bits", "4294967308", "outside 32 bits"},
                          Case{"a real", "2.5", "not an integer"}}) {
        SCOPED_TRACE(c.label);
        RawExec(player, "DELETE FROM my_product; DELETE FROM my_fighter; DELETE FROM users");
        Started();
        ProductData::CreateProductInDatabase(2361, false, 1, "");
        // The key is read straight after each creation, while the new dragon is still the last
        // entry of the list.
        const std::int64_t good = app->allProductData.back()->myProduct->my_productid;
        ProductData::CreateProductInDatabase(2364, false, 1, "");
        const std::int64_t bad = app->allProductData.back()->myProduct->my_productid;
        RawExec(player, "UPDATE my_product SET my_level = " + std::string(c.value) +
                            " WHERE my_productid = " + std::to_string(bad));

        // The dragons in memory were built before the UPDATE, so only a reload meets the damaged
        // value. The good dragon must survive it, because one unreadable row may not cost the
        // player the others.
        ProductData::ReloadProductData();
        const auto keys = Keys(app->allProductData);
        EXPECT_TRUE(std::find(keys.begin(), keys.end(), good) != keys.end());
        EXPECT_TRUE(std::find(keys.begin(), keys.end(), bad) == keys.end());
        EXPECT_TRUE(std::find(keys.begin(), keys.end(), 0) == keys.end());
        EXPECT_TRUE(Contains(log.Lines(engine::LogLevel::Error),
                             "table my_product, column my_level, row " + std::to_string(bad) + ": holds a "));
        EXPECT_TRUE(Contains(log.Lines(engine::LogLevel::Error), c.problem));
        // The damaged row itself is left for whoever mends the file.
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM my_product WHERE my_productid = " + std::to_string(bad)),
                  std::vector<std::string>{"1"});
    }
}

TEST_F(DamagedSaveTest, AnIntegerColumnHoldingTextIsAnErrorNamingTableColumnAndKey) {
    Started();
    // The damage is written before this test first asks for the purse, since that request is what
    // has to read the row and throw.
    RawExec(player, "UPDATE resources SET amount = 'plenty' WHERE resid = 2");
    try {
        ResourcesData::SharedManager();
        // FAIL records the failure and returns from the test. It does not throw, so the handler
        // below cannot swallow it.
        FAIL() << "the purse was read from a damaged row";
    } catch (const store::BadColumnValue& e) {
        EXPECT_EQ(e.table(), "resources");
        EXPECT_EQ(e.column(), "amount");
        EXPECT_EQ(e.key(), 2);
        EXPECT_NE(std::string(e.what()).find("table resources, column amount, row 2"), std::string::npos);
    }
}

// SQLite hands out keys past 2^31 once a row holds a big one; the dragon made then must still be the row its
// later writes change.
TEST_F(DamagedSaveTest, KeysPast32BitsReachTheRowsTheyNamed) {
    Started();
    RawExec(player, "INSERT INTO my_product (my_productid, productid, screenid, my_level) VALUES (3000000000, 2361, 0, 1)");
    ProductData::CreateProductInDatabase(2364, false, 1, "");
    const auto dragon = app->allProductData.back();
    // Held in 64 bits on purpose: 3000000001 forced into a signed 32-bit number becomes
    // -1294967295, and an UPDATE or DELETE with that key would match no row and change nothing
    // without an error.
    const std::int64_t key = dragon->myProduct->my_productid;
    EXPECT_EQ(key, 3000000001);
    EXPECT_EQ(Stored("SELECT my_productid FROM my_fighter WHERE productid = 2364"), std::vector<std::string>{"3000000001"});
    LevelUpEvolve::LevelUp(*dragon, LevelUpEvolve::Completion{});
    // One level-up moves the two columns by different steps, leaving my_level at 24 and
    // fighter_level at 2. Both are checked because they sit in separate rows that are found by the
    // same big key.
    EXPECT_EQ(Stored("SELECT my_level FROM my_product WHERE my_productid = 3000000001"), std::vector<std::string>{"24"});
    EXPECT_EQ(Stored("SELECT fighter_level FROM my_fighter WHERE my_productid = 3000000001"), std::vector<std::string>{"2"});
    dragon->RemoveProductData();
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM my_product WHERE my_productid = 3000000001"), std::vector<std::string>{"0"});
}

TEST_F(DamagedSaveTest, EvolvingPastTheLastTierIsRefusedNotFree) {
    Started();
    ResourcesData* purse = ResourcesData::SharedManager();
    // A full purse rules out lack of money as the cause of the refusal, and the unchanged 5000 at
    // the end shows that nothing was charged.
    purse->UpdateResource(3, 5000);
    const auto dragon = app->allResearchProductData.empty() ? app->allProductData.at(0) : app->allResearchProductData.at(0);
    // The last tier is asked of the catalogue for this dragon's rarity, so the test holds however
    // many tiers the catalogue lists.
    const std::string lastTier =
        RawQuery(folder.File("scores-A.sqlite"), "SELECT MAX(tier) FROM fighter_evolve WHERE rarity = ?",
                 {dragon->productInfo.rarity})
            .at(0)[0]
            .value();
    // No WHERE is needed while the save holds a single dragon. The reload then brings the new tier
    // into memory, and the dragon is fetched again so that Evolve works on it.
    RawExec(player, "UPDATE my_product SET my_tier = " + lastTier);
    ProductData::ReloadProductData();
    const auto reloaded = ProductData::GetProductDataForProductId(2358) ? ProductData::GetProductDataForProductId(2358)
                                                                        : app->allResearchProductData.at(0);
    const std::vector<std::string> before = Stored("SELECT * FROM my_fighter");
    // Starts as true so that the check for false also proves the completion was called at all.
    bool answered = true;
    LevelUpEvolve::Evolve(*reloaded, [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(Stored("SELECT my_tier FROM my_product"), std::vector<std::string>{lastTier});
    EXPECT_EQ(Stored("SELECT * FROM my_fighter"), before);
    EXPECT_EQ(purse->AmountOfResources(3), 5000);
}

TEST_F(DamagedSaveTest, ABuyPriceThatIsNoPriceIsRefusedNotFree) {
    Started();
    ResourcesData* purse = ResourcesData::SharedManager();
    purse->UpdateResource(1, 100000);
    purse->UpdateResource(3, 100);
    const std::vector<std::string> owned = Stored("SELECT my_productid FROM my_product");
    // Absent, empty, a number without an amount, and an unreadable amount are all refused. In
    // "1,5;x" the first pair is readable and the second is not, so charging pair by pair would
    // take 5 before noticing; the purse must still hold 100000.
    for (const store::MaybeText& price : {store::MaybeText{}, store::MaybeText{""}, store::MaybeText{"0"},
                                          store::MaybeText{"1,abc"}, store::MaybeText{"1,5;x"}}) {
        SCOPED_TRACE(price.value_or("absent"));
        // A copy, so the spoilt price stays out of the catalogue entry that the last purchase
        // reads again.
        DBProductInfo kind = DBProductInfo::GetProductInfo(2402);
        kind.buy_price = price;
        ProductData::BuyProductFinal(kind);
        EXPECT_EQ(Stored("SELECT my_productid FROM my_product"), owned);
        EXPECT_EQ(purse->AmountOfResources(1), 100000);
    }
    // The same kind with a readable price is sold, and paid for.
    ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2402));
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM my_product WHERE productid = 2402"), std::vector<std::string>{"1"});
    // The real price has two pairs, 1500 of resource 1 and 5 of resource 3, and both must be
    // taken.
    EXPECT_EQ(purse->AmountOfResources(1), 100000 - 1500);
    EXPECT_EQ(purse->AmountOfResources(3), 100 - 5);
}

// A write the file refuses in the middle of play: the game stops with the reason, and the save and the dragon
// in memory are both as they were before the level-up.
TEST_F(DamagedSaveTest, AWriteThatFailsDuringPlayStopsTheGameWithTheSaveAsItWas) {
    Started();
    // Levels the dragon up from inside a frame, so that the failed write passes through the
    // engine's own handling and ends up in FatalMessage.
    struct Ager : engine::Component {
        std::shared_ptr<ProductData> dragon;
        void Update() override { LevelUpEvolve::LevelUp(*dragon, LevelUpEvolve::Completion{}); }
    };
    const auto dragon = app->allResearchProductData.empty() ? app->allProductData.at(0) : app->allResearchProductData.at(0);
    const int months = dragon->myProduct->my_level;
    const int fighterLevel = dragon->myFighter.fighter_level;
    const auto before = Stored("SELECT my_level, (SELECT fighter_level FROM my_fighter) FROM my_product");
    // Writes fail from here on, as they do on a file that has become read-only.
    store::Connection(store::DatabaseFile::Player).Execute("PRAGMA query_only = 1");
    // The dragon must be assigned before the tick, because Update dereferences it.
    engine::GameObject::Create("Ager")->AddComponent<Ager>()->dragon = dragon;
    engine::Engine::Instance().Tick(1.0 / 60);
    ASSERT_TRUE(engine::Engine::Instance().FatalMessage().has_value());
    EXPECT_NE(engine::Engine::Instance().FatalMessage()->find("the game cannot be saved"), std::string::npos)
        << *engine::Engine::Instance().FatalMessage();
    EXPECT_EQ(Stored("SELECT my_level, (SELECT fighter_level FROM my_fighter) FROM my_product"), before);
    // Memory is compared as well as the file: a dragon left one level ahead of its saved row would
    // show progress that the save does not hold.
    EXPECT_EQ(dragon->myProduct->my_level, months);
    EXPECT_EQ(dragon->myFighter.fighter_level, fighterLevel);
}

// The pair that starts with 4 is picked out of the price and given back under 3 with its amount
// unchanged, so "1,20; 4,9" becomes "3,9" and the pair under 1 is dropped. An amount that cannot
// be read gives an empty string rather than a price of nothing.
TEST(EvolvePriceTest, BlanksAroundTheNumbersAreReadAsThePurseReadsThem) {
    EXPECT_EQ(LevelUpEvolve::EvolvePriceInBucks(" 4 , 7 "), "3,7");
    EXPECT_EQ(LevelUpEvolve::EvolvePriceInBucks("1,20; 4,9"), "3,9");
    EXPECT_EQ(LevelUpEvolve::EvolvePriceInBucks("1,20;4,x"), "");
}

}  // namespace
