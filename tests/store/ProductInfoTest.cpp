/*
 * Checks how product_info rows become cached records: which kinds are shown and in what order,
 * lookups by id with their fallback, the filtered selections, and the copying and dumping of
 * single records. Most expected values come from RawQuery, which reads the same catalogue file
 * with plain SQL, so the store's mapping is compared with a separate reading. A filled cache no
 * longer follows the file, so a test that alters the catalogue does so before the read that should
 * see it. The small helpers turn records, pointers and raw rows into id lists or column texts, so
 * both sides compare with ==.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "startup/AppDelegate.h"
#include "store/BadDatabaseFile.h"
#include "store/DBProductInfo.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/Table.h"
#include "store/product_info.h"
#include "StoreTestSupport.h"

using store::MaybeText;
using store_test::RawQuery;
using store_test::RawRow;

namespace {

// Raw rows hold each value as text, so a number has to become text before the comparison: 5 turns
// into "5".
std::string Num(int value) { return std::to_string(value); }

// The record in the file's column order, written out field by field so that a field wired to the wrong
// column shows as a mismatch against the file.
RawRow InColumnOrder(const DBProductInfo& p) {
    // The position in this list is what gets compared, so it must follow the table's 23 columns
    // exactly. The field weapon stands where the table has c5, between collect_coins_time and c6.
    return {Num(p.productid),    Num(p.catergoryid),   p.product_name,         Num(p.level),
            Num(p.elementid),    Num(p.rarity),        Num(p.star),            Num(p.tier),
            Num(p.pieces),       p.buy_price,          p.sell_price,           p.levelup_price,
            Num(p.sound),        p.description,        p.adult_time,           p.fusionCreation,
            p.collect_coins_amount, p.collect_coins_time, p.weapon,           p.c6,
            p.c7,                p.c8,                 p.c9};
}

// The three overloads keep the order of their input, so comparing two id lists checks the sorting
// as well as the contents.
std::vector<int> Ids(const store::CatalogueCache<DBProductInfo>& list) {
    std::vector<int> ids;
    for (const DBProductInfo& p : list) ids.push_back(p.productid);
    return ids;
}
std::vector<int> Ids(const std::vector<DBProductInfo*>& list) {
    std::vector<int> ids;
    for (const DBProductInfo* p : list) ids.push_back(p->productid);
    return ids;
}
std::vector<int> Ids(const std::vector<RawRow>& rows) {
    std::vector<int> ids;
    // Expects the id in the first selected column. A row without columns or with a NULL there
    // throws instead of giving a wrong id.
    for (const RawRow& r : rows) ids.push_back(std::stoi(r.at(0).value()));
    return ids;
}

class ProductInfoTest : public ::testing::Test {
protected:
    // Must stay declared above catalogue: members are initialised in declaration order, and the
    // path below is asked from this folder.
    store_test::StoreFolder folder;
    std::string catalogue = folder.File("scores-A.sqlite");

    // gtest builds a new fixture object for each test and runs this before the test body, so the
    // manager is set up anew ahead of any Change or cache read.
    void SetUp() override { DatabaseManager::sharedManager(true); }

    // Changes the installed catalogue copy before the game first reads it.
    static void Change(const char* sql) { store::Connection(store::DatabaseFile::Catalogue).Execute(sql); }

    // What the game should show, read past the store: the kinds of level 1 to 3 with the extra condition.
    std::vector<int> ShownWhere(const std::string& condition, const std::vector<int>& v) {
        // The condition is pasted in as text and must start with " AND". Its values stay as ?
        // marks and are bound from v in the same order. The sorting repeats the cache's own, level
        // first and then productid.
        const std::string sql =
            "SELECT productid FROM product_info WHERE level > 0 AND level < 4" + condition + " ORDER BY level, productid";
        // The bound values are written as a braced list, whose length is fixed in the source, so
        // each count needs a call of its own.
        switch (v.size()) {
            case 0: return Ids(RawQuery(catalogue, sql));
            case 1: return Ids(RawQuery(catalogue, sql, {v[0]}));
            case 2: return Ids(RawQuery(catalogue, sql, {v[0], v[1]}));
            case 3: return Ids(RawQuery(catalogue, sql, {v[0], v[1], v[2]}));
            // A case with four or more values stops here instead of running with some of them
            // dropped.
            default: throw std::invalid_argument("more values than the selections take");
        }
    }
};

TEST_F(ProductInfoTest, CacheHoldsTheShownKindsInLevelThenIdOrderWithEveryColumnInItsField) {
    // A kind whose texts are NULL in the file, to tell an absent text from "0" and "".
    Change("INSERT INTO product_info (productid, level, elementid, product_name, description, c5, c9)"
           " VALUES (2410, 2, 3, NULL, '', NULL, NULL)");

    // The first read of the catalogue in this test. It has to follow the insert above, or kind
    // 2410 would be missing from the cache.
    const store::CatalogueCache<DBProductInfo>& cache = DBProductInfo::GetAllProductInfo();
    EXPECT_EQ(Ids(cache), ShownWhere("", {}));
    // Stops the test here, because front() on an empty list is undefined and the loop over the
    // cache would check nothing.
    ASSERT_FALSE(cache.empty());
    // Level is compared before id, so 2358 leads as the lowest id within the lowest shown level.
    EXPECT_EQ(cache.front().productid, 2358);

    // The shipped catalogue keeps retired and unreleased kinds; none of them may reach the game.
    const std::vector<int> hidden = Ids(RawQuery(catalogue, "SELECT productid FROM product_info WHERE level < 1 OR level > 3"));
    // With no hidden kinds in the file, the loop below would pass without testing anything.
    ASSERT_FALSE(hidden.empty());
    const std::vector<int> shown = Ids(cache);
    for (int id : hidden) {
        SCOPED_TRACE(id);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), id), 0);
    }

    for (const DBProductInfo& p : cache) {
        SCOPED_TRACE(p.productid);
        // SELECT * returns the columns in table order, the order InColumnOrder writes them in.
        const auto rows = RawQuery(catalogue, "SELECT * FROM product_info WHERE productid = ?", {p.productid});
        // ASSERT and not EXPECT, since rows[0] is read next and must exist.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(InColumnOrder(p), rows[0]);
    }

    // Kind 2410 was inserted with level 2, so it is in the cache and this lookup does not end in
    // the fallback.
    const DBProductInfo& blank = DBProductInfo::GetProductInfo(2410);
    // A NULL must arrive as an absent text and '' as an empty one. The weapon check covers the
    // same for the NULL put into c5.
    EXPECT_EQ(blank.product_name, std::nullopt);
    EXPECT_EQ(blank.description, "");
    EXPECT_EQ(blank.weapon, std::nullopt);
    EXPECT_EQ(blank.adult_time, "0");  // the schema's default for a column the insert left out
}

TEST_F(ProductInfoTest, LookUpGivesTheCachedRecordAndTheStartDragonForAnyIdTheCacheLacks) {
    store::CatalogueCache<DBProductInfo>& cache = DBProductInfo::GetAllProductInfo();
    // The address is kept, not a copy, so the checks below can tell the cached record itself from
    // an equal one.
    DBProductInfo* start = &DBProductInfo::GetProductInfo(2358);
    EXPECT_EQ(start->productid, 2358);

    // Reads the first row directly, so the catalogue needs at least one kind at level 0, and
    // likewise one at level 4 for the next line.
    const int retired = std::stoi(*RawQuery(catalogue, "SELECT productid FROM product_info WHERE level = 0")[0][0]);
    const int unreleased = std::stoi(*RawQuery(catalogue, "SELECT productid FROM product_info WHERE level = 4")[0][0]);
    // The last two ids do have rows in the file, but their levels lie outside 1 to 3. The lookup
    // must treat them just like ids such as 99999.
    for (int id : {99999, 0, -1, retired, unreleased}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(&DBProductInfo::GetProductInfo(id), start);
    }

    // Loops by reference, because a copy of the record would have an address of its own and the
    // comparison would fail.
    for (DBProductInfo& p : cache) {
        SCOPED_TRACE(p.productid);
        EXPECT_EQ(&DBProductInfo::GetProductInfo(p.productid), &p);
    }
}

TEST_F(ProductInfoTest, FallbackFollowsTheStartUpSingletonsStartDragon) {
    engine::GameObject* holder = engine::GameObject::Create("AppDelegate");
    AppDelegate* app = holder->AddComponent<AppDelegate>();
    // The fallback asks the singleton for its start id, so the test first makes sure that the
    // component added here is the one it will find.
    ASSERT_EQ(AppDelegate::SharedManager(), app);
    app->startProductId = 2361;
    EXPECT_EQ(DBProductInfo::GetProductInfo(99999).productid, 2361);
    EXPECT_EQ(DBProductInfo::GetProductInfo(2358).productid, 2358);
}

TEST_F(ProductInfoTest, CatalogueWithoutTheStartDragonRefusesTheFallbackButServesOtherKinds) {
    Change("DELETE FROM product_info WHERE productid = 2358");
    // The wanted id and the fallback id are both 2358 here. The first search fails and so does the
    // search for the fallback, which leaves only the exception.
    EXPECT_THROW(DBProductInfo::GetProductInfo(2358), store::BadDatabaseFile);
    EXPECT_THROW(DBProductInfo::GetProductInfo(99999), store::BadDatabaseFile);
    // An id that the cache holds is answered before the fallback is needed, so the missing start
    // dragon does not matter.
    EXPECT_EQ(DBProductInfo::GetProductInfo(2361).productid, 2361);

    // Shown at another level the start dragon is hidden just the same.
    Change("INSERT INTO product_info (productid, level) VALUES (2358, 4)");
    EXPECT_THROW(DBProductInfo::GetProductInfo(99999), store::BadDatabaseFile);
}

TEST_F(ProductInfoTest, ACatalogueWithNothingToShowIsReadAgainOnTheNextCall) {
    Change("UPDATE product_info SET level = 0");
    // Keeps the address of the list to show later that the second read fills this same object and
    // does not build another.
    store::CatalogueCache<DBProductInfo>* first = &DBProductInfo::GetAllProductInfo();
    EXPECT_TRUE(first->empty());
    EXPECT_THROW(DBProductInfo::GetProductInfo(2358), store::BadDatabaseFile);

    // The levels run against the ids: 2361 gets level 3 and 2364 gets level 1. The expected order
    // 2364, 2361 therefore shows that level sorts before id.
    Change("UPDATE product_info SET level = 3 WHERE productid = 2361");
    Change("UPDATE product_info SET level = 1 WHERE productid = 2364");
    store::CatalogueCache<DBProductInfo>* second = &DBProductInfo::GetAllProductInfo();
    EXPECT_EQ(second, first);
    EXPECT_EQ(Ids(*second), (std::vector<int>{2364, 2361}));

    // Filled now: later changes to the file do not reach it.
    Change("UPDATE product_info SET level = 1");
    EXPECT_EQ(Ids(DBProductInfo::GetAllProductInfo()), (std::vector<int>{2364, 2361}));
}

TEST_F(ProductInfoTest, SelectionsPickFromTheShownKindsInCacheOrder) {
    // One selection beside the SQL that should give the same ids. The values must stand in the
    // order of the ? marks in the condition.
    struct Case {
        const char* label;
        std::function<std::vector<DBProductInfo*>()> select;
        std::string condition;
        std::vector<int> values;
    };
    // Each call's arguments reappear as bound values. For example (1, 3, 2) means element 1, star
    // 3 and level up to 2. A cap of 9 or 4 lies above the shown levels, so the fixed limit in
    // ShownWhere still keeps level 4 out.
    const std::vector<Case> cases = {
        {"element with a level cap", [] { return DBProductInfo::GetElementaLALLProducts(1, 1); },
         " AND elementid = ? AND level <= ?", {1, 1}},
        {"element over every level, unreleased kind of it left out",
         [] { return DBProductInfo::GetElementaLALLProducts(4, 9); }, " AND elementid = ? AND level <= ?", {4, 9}},
        {"star over every level, unreleased kind of it left out", [] { return DBProductInfo::GetStarAllProducts(5, 4); },
         " AND star = ? AND level <= ?", {5, 4}},
        {"star below its kinds' level", [] { return DBProductInfo::GetStarAllProducts(4, 2); },
         " AND star = ? AND level <= ?", {4, 2}},
        {"element and star", [] { return DBProductInfo::GetElementalWithStarALLProducts(1, 3, 2); },
         " AND elementid = ? AND star = ? AND level <= ?", {1, 3, 2}},
        {"element and star capped below their level", [] { return DBProductInfo::GetElementalWithStarALLProducts(1, 3, 1); },
         " AND elementid = ? AND star = ? AND level <= ?", {1, 3, 1}},
        {"rarity, retired kind of it left out", [] { return DBProductInfo::GetRarityAllProducts(1); },
         " AND rarity = ?", {1}},
        {"rarity nobody has", [] { return DBProductInfo::GetRarityAllProducts(9); }, " AND rarity = ?", {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Compares whole lists, so a selection with the right kinds in another order fails too.
        EXPECT_EQ(Ids(c.select()), ShownWhere(c.condition, c.values));
    }
    // The cases above would pass on an empty catalogue; the shipped one has kinds for most of them.
    EXPECT_FALSE(DBProductInfo::GetRarityAllProducts(1).empty());
    EXPECT_FALSE(DBProductInfo::GetStarAllProducts(5, 4).empty());

    // A selection is a list of its own over the cache's records.
    std::vector<DBProductInfo*> rare = DBProductInfo::GetRarityAllProducts(2);
    // Needed for the steps below: one kind plus the added pointer makes two, so front() is still
    // valid after the erase.
    ASSERT_FALSE(rare.empty());
    const std::size_t cached = DBProductInfo::GetAllProductInfo().size();
    rare.push_back(&DBProductInfo::GetProductInfo(2358));
    rare.erase(rare.begin());
    EXPECT_EQ(DBProductInfo::GetAllProductInfo().size(), cached);
    // Writes through the selection's pointer. The lookup on the next line sees 77 only if both
    // lead to the same cached record.
    rare.front()->star = 77;
    EXPECT_EQ(DBProductInfo::GetProductInfo(rare.front()->productid).star, 77);
}

TEST_F(ProductInfoTest, NewRecordsAndTheDump) {
    const DBProductInfo fresh = DBProductInfo::Create();
    // One "0" for each of the 23 columns. Create() without a key gives its texts the value "0" too
    // and does not leave them absent.
    const RawRow zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                          "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    EXPECT_EQ(InColumnOrder(fresh), zeros);

    // No read by key, even for a key the catalogue has.
    const DBProductInfo byKey = DBProductInfo::Create(2358);
    // Differs from Create() above: the number is 0 again, but the texts are absent, not "0".
    EXPECT_EQ(byKey.productid, 0);
    EXPECT_EQ(byKey.product_name, std::nullopt);
    EXPECT_EQ(byKey.weapon, std::nullopt);

    DBProductInfo p;
    p.productid = 2405;
    p.product_name = "Frostfang";
    p.level = 2;
    p.buy_price = "1,1800;3,8";
    p.adult_time = "96";
    p.fusionCreation = "2361,2402";
    p.collect_coins_amount = "32";
    p.collect_coins_time = "7200";
    p.weapon = "fangs";
    p.c9 = "spare";
    // Texts that were not set print as their label and a space with nothing after it, as in
    // "sell_price ". The weapon appears under its column name, c5.
    EXPECT_EQ(p.DumpLines(),
              (std::vector<std::string>{"-------------------------", "productid 2405", "catergoryid 0",
                                        "product_name Frostfang", "level 2", "elementid 0", "rarity 0", "star 0",
                                        "tier 0", "pieces 0", "buy_price 1,1800;3,8", "sell_price ",
                                        "levelup_price ", "sound 0", "description ", "adult_time 96",
                                        "fusionCreation 2361,2402", "collect_coins_amount 32",
                                        "collect_coins_time 7200", "c5 fangs", "c6 ", "c7 ", "c8 ", "c9 spare"}));

    // The row's copy overwrites every field of a record it is given.
    const std::vector<product_info> rows = store::Table<product_info>::Select({{"productid", store::Compare::Equal, 2405}});
    // Select goes to the table itself and not through the cache. The one row it must find is used
    // below without another check.
    ASSERT_EQ(rows.size(), 1u);
    // Starts out with "0" in its texts, so a field the copy skipped would keep that value and show
    // up in the comparisons below.
    DBProductInfo target = DBProductInfo::Create();
    rows[0].GetDBProductInfo(target);
    EXPECT_EQ(InColumnOrder(target), InColumnOrder(rows[0].GetDBProductInfo()));
    EXPECT_EQ(InColumnOrder(target),
              RawQuery(catalogue, "SELECT * FROM product_info WHERE productid = 2405").at(0));
}

}  // namespace
