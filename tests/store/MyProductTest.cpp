/*
 * Takes the player's dragons through insert, read, update and delete in the player file, then
 * checks the level-up price and the conversion to the my_product row class. Dragon builds a
 * record, the insert gives it the database's key, and Rows and RowOf read the file back with raw
 * SQL. The columns c1, c2 and c3 are held in the record as slot_info, startingMonth and emotions,
 * and much of the checking is about keeping that mapping straight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/DBMyProduct.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/my_product.h"
#include "StoreTestSupport.h"

using store::MaybeText;
using store_test::RawQuery;
using store_test::RawRow;

namespace {

std::string Num(int value) { return std::to_string(value); }

// Naming the columns fixes the positions in a row: index 3 is my_name, and 9 to 11 are c1 to c3.
// InColumnOrder must list its fields in this same order, and some tests index rows by these
// numbers.
const char* const kColumns =
    "SELECT my_productid, productid, screenid, my_name, time_stamp, my_level, my_tier, my_pieces, cost,"
    " c1, c2, c3, c4, c5, c6, c7, c8, c9 FROM my_product";

// The record in the file's column order, written out field by field so that a field wired to the wrong
// column shows as a mismatch against the file.
RawRow InColumnOrder(const DBMyProduct& d) {
    return {Num(d.my_productid), Num(d.productid), Num(d.screenid), d.my_name,   Num(d.time_stamp), Num(d.my_level),
            Num(d.my_tier),      Num(d.my_pieces), d.cost,          d.slot_info, d.startingMonth,   d.emotions,
            d.c4,                d.c5,             d.c6,            d.c7,        d.c8,              d.c9};
}

// A dragon whose every field differs from the others and from the next dragon's.
DBMyProduct Dragon(int n) {
    // For n = 1 this gives productid 2359, level 7, 11 pieces and starting month "2". The month
    // stays between 1 and 11 because of the remainder. screenid and c5 to c8 are the same for
    // every n.
    DBMyProduct d;
    d.productid = 2358 + n;
    d.screenid = 1;
    d.my_name = "Kuku" + Num(n);
    d.time_stamp = 1766480000 + n;
    d.my_level = 6 + n;
    d.my_tier = n % 3;
    d.my_pieces = 10 + n;
    d.cost = "cost" + Num(n);
    d.slot_info = "0," + Num(n);
    d.startingMonth = Num(1 + n % 11);
    d.emotions = Num(n) + ",2,3";
    d.c4 = "four" + Num(n);
    d.c5 = "five";
    d.c6 = "six";
    d.c7 = "seven";
    d.c8 = "eight";
    d.c9 = "nine" + Num(n);
    return d;
}

class MyProductTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::string player = folder.File("scores.sqlite");

    void SetUp() override { DatabaseManager::sharedManager(true); }

    std::vector<RawRow> Rows() { return RawQuery(player, std::string(kColumns) + " ORDER BY my_productid"); }
    std::vector<RawRow> RowOf(int key) { return RawQuery(player, std::string(kColumns) + " WHERE my_productid = ?", {key}); }
};

TEST_F(MyProductTest, InsertWritesEveryColumnAndGivesTheRecordTheDatabasesKey) {
    ASSERT_TRUE(Rows().empty());  // the shipped player file owns no dragon
    DBMyProduct first = Dragon(1);
    first.InsertIntoDatabase();
    ASSERT_GT(first.my_productid, 0);

    struct Case {
        const char* label;
        std::int64_t givenKey;
    };
    for (const Case& c : {Case{"no key", 0}, Case{"key of an existing row", first.my_productid}, Case{"unused key", 999}}) {
        SCOPED_TRACE(c.label);
        // The remainder keeps n between 2 and 8, so no case repeats Dragon(1): key 0 gives n = 2,
        // and key 999 gives 999 % 7 + 2 = 7.
        DBMyProduct d = Dragon(c.givenKey % 7 + 2);
        d.my_productid = c.givenKey;
        d.InsertIntoDatabase();
        EXPECT_NE(d.my_productid, c.givenKey);
        EXPECT_EQ(RowOf(d.my_productid), std::vector<RawRow>{InColumnOrder(d)});
    }
    EXPECT_TRUE(RowOf(999).empty());
    EXPECT_EQ(RowOf(first.my_productid), std::vector<RawRow>{InColumnOrder(first)});
    // The first insert and the three cases make four rows, so no insert has overwritten another.
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(MyProductTest, ReadByKeyGivesTheStoredDragonOrZerosAndAbsentTexts) {
    DBMyProduct stored = Dragon(3);
    // One text is absent and another is empty, so the round trip has to keep NULL and "" apart.
    stored.my_name.reset();
    stored.c9 = "";
    stored.InsertIntoDatabase();

    const DBMyProduct back = DBMyProduct::Create(stored.my_productid);
    EXPECT_EQ(InColumnOrder(back), InColumnOrder(stored));
    EXPECT_EQ(back.my_name, std::nullopt);
    EXPECT_EQ(RowOf(stored.my_productid).at(0).at(3), std::nullopt);  // absent is NULL in the file, not ""
    EXPECT_EQ(back.c9, "");

    // A missing key is not a new dragon: texts stay absent rather than taking "0".
    DBMyProduct missing = DBMyProduct::Create(stored.my_productid + 40);
    DBMyProduct absent;
    EXPECT_EQ(InColumnOrder(missing), InColumnOrder(absent));
    EXPECT_EQ(missing.emotions, std::nullopt);

    const auto before = Rows();
    missing.my_level = 90;
    missing.emotions = "9,9,9";
    // The record has key 0, so the update matches no row, and it must not add one either.
    missing.UpdateDatabase();
    EXPECT_EQ(Rows(), before);

    const DBMyProduct fresh = DBMyProduct::Create();
    EXPECT_EQ(InColumnOrder(fresh), (RawRow{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                            "0", "0", "0"}));
}

TEST_F(MyProductTest, UpdateRewritesOnlyItsOwnRowWithTheMeaningfulSpareColumnsInPlace) {
    DBMyProduct a = Dragon(1);
    a.InsertIntoDatabase();
    DBMyProduct b = Dragon(2);
    b.InsertIntoDatabase();
    const auto otherBefore = RowOf(b.my_productid);

    DBMyProduct aged = DBMyProduct::Create(a.my_productid);
    aged.my_level = 13;
    aged.my_tier = 1;
    aged.slot_info = "1,2";
    aged.startingMonth = "11";
    aged.emotions = "40,-5,100";
    // The stored name is "Kuku1", so the update has to write NULL over an existing text.
    aged.my_name.reset();
    aged.UpdateDatabase();

    const auto row = RowOf(a.my_productid);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0], InColumnOrder(aged));
    // Literal values at positions 9 to 11 catch a swap that the record and InColumnOrder might
    // share, which the comparison above would miss.
    EXPECT_EQ((RawRow{row[0][9], row[0][10], row[0][11]}), (RawRow{"1,2", "11", "40,-5,100"}));
    EXPECT_EQ(RowOf(b.my_productid), otherBefore);

    const DBMyProduct back = DBMyProduct::Create(a.my_productid);
    EXPECT_EQ(back.slot_info, "1,2");
    EXPECT_EQ(back.startingMonth, "11");
    EXPECT_EQ(back.emotions, "40,-5,100");
    EXPECT_EQ(back.my_name, std::nullopt);
}

TEST_F(MyProductTest, DeleteRemovesOnlyTheRowWithTheKey) {
    DBMyProduct a = Dragon(1);
    a.InsertIntoDatabase();
    DBMyProduct b = Dragon(2);
    b.InsertIntoDatabase();
    const auto before = Rows();

    DBMyProduct::DeleteDatabase(b.my_productid + 10);
    EXPECT_EQ(Rows(), before);

    DBMyProduct::DeleteDatabase(a.my_productid);
    // Rows sorts by key and b was stored second, so before[1] is b's row.
    EXPECT_EQ(Rows(), std::vector<RawRow>{before[1]});
    EXPECT_EQ(DBMyProduct::Create(a.my_productid).productid, 0);

    // A dragon added after a delete never takes over the deleted one's key.
    DBMyProduct c = Dragon(3);
    c.InsertIntoDatabase();
    EXPECT_GT(c.my_productid, b.my_productid);

    DBMyProduct::DeleteAllDatabase();
    EXPECT_TRUE(Rows().empty());
}

// The price is two pairs, with the foods after "2," and the coins after "1,". The cases stand on
// both sides of each coin step: 5 and 6, for example, give 5 and 7 coins, and 10 and 11 give 7 and
// 10. A level outside 0 to 99, such as -1 or 100, gets "2,134000;1,186000".
TEST_F(MyProductTest, LevelUpPriceFollowsTheAgeInMonths) {
    struct Case {
        int my_level;
        const char* price;
    };
    // Every step of the coins and the ages past either end of the list.
    for (const Case& c : {Case{0, "2,0;1,0"},          Case{1, "2,20;1,5"},        Case{5, "2,40;1,5"},
                          Case{6, "2,45;1,7"},         Case{10, "2,72;1,7"},       Case{11, "2,122;1,10"},
                          Case{29, "2,1536;1,10"},     Case{30, "2,1632;1,15"},    Case{49, "2,6912;1,15"},
                          Case{50, "2,7296;1,20"},     Case{99, "2,134000;1,20"},  Case{100, "2,134000;1,186000"},
                          Case{-1, "2,134000;1,186000"}, Case{100000, "2,134000;1,186000"}}) {
        SCOPED_TRACE(c.my_level);
        DBMyProduct d = DBMyProduct::Create();
        d.my_level = c.my_level;
        EXPECT_EQ(d.getUpdatePrice(), c.price);
    }

    // The foods of every age, laid out as the balance sheet lists them (row: tens of months, column: units).
    const int foods[10][10] = {
        {0, 20, 25, 30, 35, 40, 45, 50, 55, 60},
        {72, 122, 137, 151, 166, 180, 259, 278, 298, 317},
        {336, 576, 648, 720, 792, 864, 1248, 1344, 1440, 1536},
        {1632, 2160, 2280, 2400, 2520, 2640, 3312, 3456, 3600, 3744},
        {3888, 4704, 4872, 5040, 5208, 5376, 6336, 6528, 6720, 6912},
        {7296, 8640, 9072, 10560, 11040, 11520, 12000, 12480, 14256, 14784},
        {15312, 16104, 16896, 19296, 20160, 21024, 23712, 24648, 27552, 28560},
        {29568, 30912, 32256, 36000, 37440, 38880, 40320, 41760, 46080, 47616},
        {49152, 54264, 56304, 61776, 63936, 66096, 72048, 74328, 80640, 83040},
        {85440, 92736, 95760, 104000, 107000, 110000, 119000, 122000, 131000, 134000}};
    // The level's tens pick the row and its units the column: level 47 is row 4, column 7, so 6528
    // foods.
    for (int level = 0; level < 100; ++level) {
        SCOPED_TRACE(level);
        DBMyProduct d = DBMyProduct::Create();
        d.my_level = level;
        const std::string price = d.getUpdatePrice();
        // The cut keeps the semicolon, so the whole number is compared: for level 11, "2,122;1,10"
        // is cut to "2,122;".
        EXPECT_EQ(price.substr(0, price.find(';') + 1), "2," + std::to_string(foods[level / 10][level % 10]) + ";");
        // Inside the list the level is the index into updatePrice, so moving or leaving out an
        // entry shifts the price of later levels.
        EXPECT_EQ(price, DBMyProduct::updatePrice[static_cast<std::size_t>(level)]);
    }
}

TEST_F(MyProductTest, RowClassAndDumpUseTheSpareColumnsNames) {
    const DBMyProduct d = Dragon(4);
    const my_product row = my_product::Create(d);
    // The row class uses the plain column names, so slot_info has to land in c1, startingMonth in
    // c2 and emotions in c3.
    EXPECT_EQ((RawRow{row.c1, row.c2, row.c3, row.c4}), (RawRow{d.slot_info, d.startingMonth, d.emotions, d.c4}));
    EXPECT_EQ(row.my_name, d.my_name);

    DBMyProduct copy = DBMyProduct::Create();
    // Fills a record whose texts are all "0", so a field left out of the conversion would keep its
    // "0" and fail the match. The overload without an argument returns a new record.
    row.GetMyProduct(copy);
    EXPECT_EQ(InColumnOrder(copy), InColumnOrder(d));
    EXPECT_EQ(InColumnOrder(row.GetMyProduct()), InColumnOrder(d));

    DBMyProduct shown = Dragon(1);
    shown.my_productid = 7;
    shown.c5.reset();
    // Of the three renamed columns only slot_info is shown under its own name; startingMonth and
    // emotions appear as c2 and c3. The cleared c5 keeps its label and the space after it.
    EXPECT_EQ(shown.DumpLines(),
              (std::vector<std::string>{"-------------------------", "my_productid 7", "productid 2359", "screenid 1",
                                        "my_name Kuku1", "time_stamp 1766480001", "my_level 7", "my_tier 1",
                                        "my_pieces 11", "cost cost1", "slot_info 0,1", "c2 2", "c3 1,2,3", "c4 four1",
                                        "c5 ", "c6 six", "c7 seven", "c8 eight", "c9 nine1"}));
}

}  // namespace
