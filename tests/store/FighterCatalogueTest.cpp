/*
 * Checks the fighter catalogue's records and their cached lists against rows that raw SQL reads
 * from the same SQLite file. Each test gets its own store folder, may edit the file through
 * Change, and then looks records up by key, by kind, or by tier and rarity. A filled cache keeps
 * the rows it first read, so an edit meant for it has to run before the look-up that fills it. The
 * Raw overloads turn records into the rows of text that RawQuery returns, so both sides compare
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/CatalogueCache.h"
#include "store/DBFighterEvolve.h"
#include "store/DBFighterInfo.h"
#include "store/DBFighterUpdate.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "StoreTestSupport.h"

using store::MaybeText;
using store_test::RawQuery;
using store_test::RawRow;

namespace {

std::string N(int value) { return std::to_string(value); }

// Each record spelled out field by field in column order, independently of the tables' own descriptions,
// so a column mapped to the wrong field shows up against what SQLite itself reads from the file.
RawRow Raw(const DBFighterInfo& f) {
    return {N(f.productid), f.fighter_name, N(f.power), N(f.attack), N(f.defence), N(f.health), N(f.speed),
            f.skills, N(f.skill_damage), N(f.hit), N(f.dodge), N(f.crit), N(f.crit_damage), N(f.armor_break),
            N(f.control_immune), N(f.reduce_damage), N(f.holy_damage), f.c1, f.c2, f.c3, f.c4, f.c5, f.c6, f.c7,
            f.c8, f.c9};
}
RawRow Raw(const DBFighterEvolve& e) {
    return {N(e.fighter_evolve_id), N(e.tier), N(e.rarity), e.evolve_price, N(e.level_capacity), N(e.power),
            N(e.attack), N(e.defence), N(e.health), N(e.speed), e.c1, e.c2, e.c3, e.c4, e.c5, e.c6, e.c7, e.c8, e.c9};
}
RawRow Raw(const DBFighterUpdate& u) {
    return {N(u.fighter_update_id), N(u.tier), N(u.rarity), N(u.power), N(u.attack), N(u.defence), N(u.health),
            N(u.speed), u.c1, u.c2, u.c3, u.c4, u.c5, u.c6, u.c7, u.c8, u.c9};
}
// Picks the overload for the record type and keeps the cache's order, so a comparison with a query
// checks the order of the rows as well as their fields.
template <class Record>
std::vector<RawRow> Raw(const store::CatalogueCache<Record>& records) {
    std::vector<RawRow> rows;
    for (const Record& r : records) rows.push_back(Raw(r));
    return rows;
}

class FighterCatalogueTest : public ::testing::Test {
protected:
    // Must stay above catalogue: members are initialised in the order of declaration, and
    // catalogue's initialiser calls folder.File.
    store_test::StoreFolder folder;
    std::string catalogue = folder.File("scores-A.sqlite");

    void SetUp() override { DatabaseManager::sharedManager(true); }

    // Opens a connection for this one statement and drops it at the end of the expression. The
    // write goes to the file; a cache that is already filled keeps its old rows.
    static void Change(const char* sql) { store::Connection(store::DatabaseFile::Catalogue).Execute(sql); }

    // Every spare column of one row of each table gets a text of its own (one of them NULL), so a spare
    // column copied into its neighbour's field cannot pass for the shipped "0"s.
    static void MarkSpareColumns() {
        // Each text names its place: 'i3' belongs in c3 of fighter_info. The NULL sits in a
        // different column in each table, c4 here and c2 and c8 below.
        Change("UPDATE fighter_info SET c1 = 'i1', c2 = 'i2', c3 = 'i3', c4 = NULL, c5 = 'i5', c6 = 'i6', c7 = 'i7',"
               " c8 = 'i8', c9 = 'i9' WHERE productid = 2358");
        Change("UPDATE fighter_evolve SET c1 = 'e1', c2 = NULL, c3 = 'e3', c4 = 'e4', c5 = 'e5', c6 = 'e6', c7 = 'e7',"
               " c8 = 'e8', c9 = 'e9', evolve_price = NULL WHERE fighter_evolve_id = 2");
        Change("UPDATE fighter_update SET c1 = 'u1', c2 = 'u2', c3 = 'u3', c4 = 'u4', c5 = 'u5', c6 = 'u6', c7 = 'u7',"
               " c8 = NULL, c9 = 'u9' WHERE fighter_update_id = 3");
    }
};

TEST_F(FighterCatalogueTest, CachesHoldEveryRowWithEachColumnInItsFieldInTheirOrder) {
    MarkSpareColumns();
    EXPECT_EQ(Raw(DBFighterInfo::GetAllFighterInfo()), RawQuery(catalogue, "SELECT * FROM fighter_info ORDER BY productid"));
    // No ORDER BY here: this cache holds the rows as a plain SELECT gives them, while the other
    // two are sorted by key. The order matters, because the evolve look-up by pair takes the last
    // match.
    EXPECT_EQ(Raw(DBFighterEvolve::GetAllFighterEvolve()), RawQuery(catalogue, "SELECT * FROM fighter_evolve"));
    DBFighterUpdate::GetAllFighterUpdate();
    EXPECT_EQ(Raw(DBFighterUpdate::AllFighterUpdate),
              RawQuery(catalogue, "SELECT * FROM fighter_update ORDER BY fighter_update_id"));

    // The caches are the records' own lists, handed out again and again.
    EXPECT_EQ(&DBFighterInfo::GetAllFighterInfo(), &DBFighterInfo::allFighterInfo);
    EXPECT_EQ(&DBFighterEvolve::GetAllFighterEvolve(), &DBFighterEvolve::allFighterEvolve);
}

TEST_F(FighterCatalogueTest, ReadByKeyComesFromTheFileWithTheSameFieldsAsTheCache) {
    MarkSpareColumns();
    // Fills the info cache from the marked file. The pointer refers to that cache, so its values
    // stay as they are while the file is edited below.
    const DBFighterInfo* cached = DBFighterInfo::GetFighterInfo(2358);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(Raw(DBFighterInfo::Create(2358)), Raw(*cached));
    EXPECT_EQ(cached->c4, std::nullopt);
    EXPECT_EQ(cached->c9, "i9");

    const std::vector<RawRow> evolveRow = RawQuery(catalogue, "SELECT * FROM fighter_evolve WHERE fighter_evolve_id = 2");
    EXPECT_EQ(std::vector<RawRow>{Raw(DBFighterEvolve::Create(2))}, evolveRow);

    // Once the cache is full a change to the file shows only through the read by key.
    Change("UPDATE fighter_info SET power = 999 WHERE productid = 2358");
    Change("UPDATE fighter_evolve SET level_capacity = 77 WHERE fighter_evolve_id = 2");
    DBFighterEvolve::GetAllFighterEvolve();
    EXPECT_EQ(DBFighterInfo::Create(2358).power, 999);
    EXPECT_NE(DBFighterInfo::GetFighterInfo(2358)->power, 999);
    EXPECT_EQ(DBFighterEvolve::Create(2).level_capacity, 77);

    // A key without a row gives zeros and absent texts: no start dragon here, no defaults.
    EXPECT_EQ(Raw(DBFighterInfo::Create(4242)), Raw(DBFighterInfo{}));
    EXPECT_EQ(Raw(DBFighterEvolve::Create(4242)), Raw(DBFighterEvolve{}));
    EXPECT_EQ(DBFighterInfo::Create(4242).fighter_name, std::nullopt);
}

TEST_F(FighterCatalogueTest, UnknownKindFallsBackToTheStartDragonsCachedRecord) {
    DBFighterInfo* start = DBFighterInfo::GetFighterInfo(2358);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->productid, 2358);
    for (int unknown : {0, -1, 2359, 999999}) {
        SCOPED_TRACE(unknown);
        // The pointers must be equal, not just the contents: the fallback hands out the one cached
        // record of 2358, so a write through it would change the start dragon for other callers
        // too.
        EXPECT_EQ(DBFighterInfo::GetFighterInfo(unknown), start);
    }
    DBFighterInfo* other = DBFighterInfo::GetFighterInfo(2361);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->productid, 2361);

    // Callers share the cached object: what one changes, the next look-up shows.
    other->fighter_name = "Renamed";
    EXPECT_EQ(DBFighterInfo::GetFighterInfo(2361)->fighter_name, "Renamed");
}

TEST_F(FighterCatalogueTest, WithoutTheStartDragonAnUnknownKindFindsNothing) {
    // Runs before any look-up, so the cache is filled from an empty table and even the fallback
    // kind 2358 is missing.
    Change("DELETE FROM fighter_info");
    EXPECT_EQ(DBFighterInfo::GetFighterInfo(2358), nullptr);
    EXPECT_TRUE(DBFighterInfo::GetAllFighterInfo().empty());

    // The empty cache is read again; a kind of its own is found, anything else still finds nothing.
    Change("INSERT INTO fighter_info (productid, fighter_name) VALUES (2361, 'Ripple')");
    ASSERT_NE(DBFighterInfo::GetFighterInfo(2361), nullptr);
    EXPECT_EQ(DBFighterInfo::GetFighterInfo(2361)->fighter_name, "Ripple");
    // 2361 is cached by now, but the fallback goes to 2358 alone, so 2359 gives null.
    EXPECT_EQ(DBFighterInfo::GetFighterInfo(2359), nullptr);
}

TEST_F(FighterCatalogueTest, EvolveLookUpTakesTheLastMatchAndAnswersAMissWithAFreshEmptyRecord) {
    // Both rows share the pair (1, 2) and leave the key to SQLite. Their level_capacity tells them
    // apart: 25 must lose to 26, the row read last.
    Change("INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity) VALUES (1, 2, '1,1;4,1', 25)");
    Change("INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity) VALUES (1, 2, '1,2;4,2', 26)");

    const auto hit = DBFighterEvolve::Create(1, 2);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->level_capacity, 26);
    EXPECT_EQ(hit->evolve_price, "1,2;4,2");
    // The result points at the list's own last element and not at a copy, so it must not be used
    // after that list is gone.
    EXPECT_EQ(hit.get(), &DBFighterEvolve::allFighterEvolve.back());
    EXPECT_EQ(DBFighterEvolve::Create(1, 2).get(), hit.get());

    // The shipped rows: one per pair, found whatever else the cache holds.
    const auto first = DBFighterEvolve::Create(0, 1);
    EXPECT_EQ(std::vector<RawRow>{Raw(*first)},
              RawQuery(catalogue, "SELECT * FROM fighter_evolve WHERE tier = 0 AND rarity = 1"));

    const std::size_t cached = DBFighterEvolve::allFighterEvolve.size();
    struct Miss {
        int tier, rarity;
    };
    for (const Miss m : {Miss{6, 1}, Miss{0, 0}, Miss{1, 99}, Miss{-1, 1}}) {
        SCOPED_TRACE(std::to_string(m.tier) + "/" + std::to_string(m.rarity));
        const auto a = DBFighterEvolve::Create(m.tier, m.rarity);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Raw(*a), Raw(DBFighterEvolve::Create()));
        EXPECT_EQ(a->evolve_price, std::nullopt);
        // Changing a and asking again shows that misses do not share a record: b has 0, not 50. As
        // a is still held when b is made, the addresses cannot match through reused memory.
        a->level_capacity = 50;
        const auto b = DBFighterEvolve::Create(m.tier, m.rarity);
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(b->level_capacity, 0);
    }
    EXPECT_EQ(DBFighterEvolve::allFighterEvolve.size(), cached);
}

TEST_F(FighterCatalogueTest, UpdateLookUpsTakeTheFirstCachedMatchOrNothing) {
    // The keys fall as the rows are added, so insertion order and key order disagree. For (8, 8)
    // row 700 goes in first, but 600 comes first in the cache, so power 61 is expected.
    Change("INSERT INTO fighter_update (fighter_update_id, tier, rarity, power) VALUES (900, 2, 3, 91)");
    Change("INSERT INTO fighter_update (fighter_update_id, tier, rarity, power) VALUES (800, 2, 3, 81)");
    Change("INSERT INTO fighter_update (fighter_update_id, tier, rarity, power) VALUES (700, 8, 8, 71)");
    Change("INSERT INTO fighter_update (fighter_update_id, tier, rarity, power) VALUES (600, 8, 8, 61)");

    // The shipped (2, 3) row has the smallest key of the three, so it wins over both added later.
    DBFighterUpdate* shipped = DBFighterUpdate::Create(2, 3);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(std::vector<RawRow>{Raw(*shipped)},
              RawQuery(catalogue, "SELECT * FROM fighter_update WHERE tier = 2 AND rarity = 3 AND fighter_update_id < 600"));
    DBFighterUpdate* added = DBFighterUpdate::Create(8, 8);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->fighter_update_id, 600);
    EXPECT_EQ(added->power, 61);

    EXPECT_EQ(DBFighterUpdate::Create(600), added);
    EXPECT_EQ(DBFighterUpdate::Create(shipped->fighter_update_id), shipped);
    EXPECT_EQ(DBFighterUpdate::Create(2, 3), shipped);

    // A miss gives null here, where the info look-up falls back to 2358 and the evolve look-up
    // makes an empty record. Callers must test the pointer.
    for (int key : {0, 601, -5}) EXPECT_EQ(DBFighterUpdate::Create(key), nullptr) << key;
    EXPECT_EQ(DBFighterUpdate::Create(6, 1), nullptr);
    EXPECT_EQ(DBFighterUpdate::Create(0, 0), nullptr);
}

TEST_F(FighterCatalogueTest, TextFormListsEveryFieldAndShowsAbsentTextsAsNothing) {
    // The texts of a new record hold "0", so they print like the numbers. The uneven spaces and
    // the capital in Skill_damage are part of the exact text compared.
    EXPECT_EQ(DBFighterInfo::Create().ToString(),
              "[fighter_info: productid = 0,fighter_name =0,power=0,attack=0, defence= 0,health=0,speed=0, skills=0,"
              "Skill_damage=0,hit=0, dodge=0,crit=0,crit_damage=0, armor_break=0,control_immune=0,reduce_damage=0,"
              " holy_damage=0,c1=0, c2=0, c3=0, c4=0, c5=0, c6=0, c7=0, c8=0, c9=0]");

    // Without a column list the 26 values must follow the table's column order. The numbers all
    // differ, so two swapped fields would show in the text below.
    Change("INSERT INTO fighter_info VALUES (3000, NULL, 1, 2, 3, 4, 5, '81,82', 6, 7, 8, 9, 10, 11, 12, 13, 14,"
           " 'a', 'b', 'c', NULL, 'e', 'f', 'g', 'h', 'i')");
    EXPECT_EQ(DBFighterInfo::Create(3000).ToString(),
              "[fighter_info: productid = 3000,fighter_name =,power=1,attack=2, defence= 3,health=4,speed=5,"
              " skills=81,82,Skill_damage=6,hit=7, dodge=8,crit=9,crit_damage=10, armor_break=11,"
              "control_immune=12,reduce_damage=13, holy_damage=14,c1=a, c2=b, c3=c, c4=, c5=e, c6=f, c7=g,"
              " c8=h, c9=i]");
}

}  // namespace
