/*
 * Checks reading, updating, inserting, deleting and CSV output of resource records against the
 * player database file. Changes go through the record type, while the outcome is mostly read back
 * as raw rows over a separate SQLite connection, so a mapping error in the store cannot hide
 * itself. Records are turned into the same column order as the fixture's queries, which makes the
 * two directly comparable. Each test works in a fresh data folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/DBResourceInfo.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/resources.h"
#include "StoreTestSupport.h"

using store::MaybeText;
using store_test::RawQuery;
using store_test::RawRow;

namespace {

std::string Num(int value) { return std::to_string(value); }

// The order must match the SELECT lists in the fixture, since comparisons go by position: the two
// challenge texts stand where c1 and c2 are read. Absent texts stay nullopt and so equal SQL NULL.
RawRow AsRaw(const DBResourceInfo& r) {
    return {Num(r.resid),    r.res_name,           r.display_name, Num(r.amount), Num(r.capacity), Num(r.bucks_value),
            r.challenge_time_info, r.challenge_time_stamp, r.c3,   r.c4,          r.c5};
}

// Mixes an absent text (the time stamp) with an empty one (c4), so a write that turned NULL into
// an empty text, or the reverse, would fail the comparisons.
DBResourceInfo Sample(int resid) {
    DBResourceInfo r = DBResourceInfo::Create();
    r.resid = resid;
    r.res_name = "gems";
    r.display_name = "Gems";
    r.amount = 42;
    r.capacity = 900;
    r.bucks_value = 250;
    r.challenge_time_info = "daily";
    r.challenge_time_stamp = std::nullopt;
    r.c3 = "x3";
    r.c4 = "";
    r.c5 = "x5";
    return r;
}

class ResourceTableTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::string player = folder.File("scores.sqlite");

    // The folder member is constructed earlier and sets the packaged files' path, so that path is
    // in place when the manager is asked for.
    void SetUp() override { DatabaseManager::sharedManager(true); }

    std::vector<RawRow> Rows() {
        return RawQuery(player, "SELECT resid, res_name, display_name, amount, capacity, bucks_value, c1, c2, c3, c4, c5"
                                " FROM resources ORDER BY resid");
    }
    std::vector<RawRow> Row(int resid) {
        return RawQuery(player, "SELECT resid, res_name, display_name, amount, capacity, bucks_value, c1, c2, c3, c4, c5"
                                " FROM resources WHERE resid = ?", {resid});
    }
};

TEST_F(ResourceTableTest, ReadByKeyGivesTheShippedRowOrZerosAndAbsentTexts) {
    const std::vector<RawRow> shipped = Rows();
    // Without this the loop below would pass on an empty table.
    ASSERT_GE(shipped.size(), 4u);
    for (const RawRow& raw : shipped) {
        const int resid = std::stoi(*raw[0]);
        SCOPED_TRACE(resid);
        EXPECT_EQ(AsRaw(DBResourceInfo::Create(resid)), raw);
    }

    // A new record and one read by a key no row has both carry absent texts, not the "0" of the file's defaults.
    const RawRow empty{"0", std::nullopt, std::nullopt, "0", "0", "0", std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(AsRaw(DBResourceInfo::Create()), empty);
    EXPECT_EQ(AsRaw(DBResourceInfo::Create(-1)), empty);
    EXPECT_EQ(AsRaw(DBResourceInfo::Create(777)), empty);
}

TEST_F(ResourceTableTest, UpdateWritesTheRecordOverItsOwnRowOnly) {
    const std::vector<RawRow> before = Rows();
    DBResourceInfo foods = DBResourceInfo::Create(2);
    foods.amount += 35;
    foods.challenge_time_stamp = "1766480000";
    foods.UpdateDatabase();

    std::vector<RawRow> expected = before;
    for (RawRow& raw : expected)
        if (raw[0] == "2") {
            // Index 3 is amount and 7 is c2, where the time stamp is stored; the other cells keep
            // their earlier values.
            raw[3] = Num(std::stoi(*raw[3]) + 35);
            raw[7] = "1766480000";
        }
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Row(2), std::vector<RawRow>{AsRaw(DBResourceInfo::Create(2))});

    // A record whose key has no row writes nothing anywhere.
    DBResourceInfo ghost = Sample(99);
    ghost.UpdateDatabase();
    EXPECT_EQ(Rows(), expected);
}

TEST_F(ResourceTableTest, BothInsertsLetTheDatabaseChooseTheKeyAndLeaveTheRecordsKeyAlone) {
    struct Case {
        const char* label;
        int givenKey;
        bool byPK;
    };
    for (const Case& c : {Case{"insert, existing key", 3, false}, Case{"insert by key, existing key", 3, true},
                          Case{"insert by key, unused key", 50, true}}) {
        SCOPED_TRACE(c.label);
        const std::vector<RawRow> before = Rows();
        const int highest = std::stoi(*before.back()[0]);
        const DBResourceInfo record = Sample(c.givenKey);

        int key = 0;
        // No key is taken from this call, so key stays 0 and is not compared further down.
        if (c.byPK) record.InsertIntoDataBaseByPK();
        else key = record.InsertIntoDatabase();

        const std::vector<RawRow> after = Rows();
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(std::vector<RawRow>(after.begin(), after.end() - 1), before);  // the given key's row is untouched
        const int newKey = std::stoi(*after.back()[0]);
        // A key above the old highest also puts the new row last in the sorted result, which
        // back() and the range above rely on.
        EXPECT_GT(newKey, highest);
        if (!c.byPK) {
            EXPECT_EQ(key, newKey);
        }
        EXPECT_EQ(record.resid, c.givenKey);

        DBResourceInfo expected = Sample(newKey);
        EXPECT_EQ(after.back(), AsRaw(expected));
    }
}

TEST_F(ResourceTableTest, DeleteRemovesOnlyTheRowWithTheKey) {
    const std::vector<RawRow> before = Rows();
    const DBResourceInfo any = DBResourceInfo::Create();
    any.DeleteDatabase(12345);
    EXPECT_EQ(Rows(), before);

    // The argument picks the row, not the record's own key: resource 1 is the receiver, yet 3 goes
    // and 1 stays.
    DBResourceInfo::Create(1).DeleteDatabase(3);
    std::vector<RawRow> expected;
    for (const RawRow& raw : before)
        if (raw[0] != "3") expected.push_back(raw);
    EXPECT_EQ(Rows(), expected);
    // A read without a matching row does not keep the requested key, so resid is 0 and not 3.
    EXPECT_EQ(DBResourceInfo::Create(3).resid, 0);
}

TEST_F(ResourceTableTest, CsvListsTheElevenFieldsInColumnOrder) {
    DBResourceInfo coins = DBResourceInfo::Create();
    coins.resid = 1;
    coins.res_name = "coins";
    coins.display_name = "Coins";
    coins.amount = 1800;
    coins.capacity = 0;
    coins.bucks_value = 100;
    coins.challenge_time_info = std::nullopt;
    coins.challenge_time_stamp = "0";
    coins.c3 = "0";
    coins.c4 = "0";
    coins.c5 = "0";
    EXPECT_EQ(coins.CsvOfMyValues(), "1,coins,Coins,1800,0,100,,0,0,0,0");
    EXPECT_EQ(DBResourceInfo::Create().CsvOfMyValues(), "0,,,0,0,0,,,,,");
    // Absent and empty texts both come out as nothing between commas, so the missing time stamp
    // and the empty c4 look alike here.
    EXPECT_EQ(Sample(-4).CsvOfMyValues(), "-4,gems,Gems,42,900,250,daily,,x3,,x5");
}

TEST_F(ResourceTableTest, RowCopiesCarryTheChallengeFieldsInTheFirstTwoSpareColumns) {
    const DBResourceInfo record = Sample(6);
    const resources row = resources::Create(record);
    EXPECT_EQ(row.c1, "daily");
    EXPECT_EQ(row.c2, std::nullopt);
    EXPECT_EQ(row.c3, "x3");

    DBResourceInfo back = DBResourceInfo::Create();
    // Both forms are checked: this one fills a record handed in, the other returns one.
    row.GetDBResourceInfo(back);
    EXPECT_EQ(AsRaw(back), AsRaw(record));
    EXPECT_EQ(AsRaw(row.GetDBResourceInfo()), AsRaw(record));
}

}  // namespace
