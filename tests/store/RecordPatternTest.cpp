/*
 * Checks the table template that maps rows to records: insert, read, update and delete by key,
 * selections, renamed spare columns and the shared cache. The writing tests use the users table in
 * the player's file, and the selections read the levels table. The mapping and cache tests use a
 * charms table that exists only here and is created in the catalogue before each test. The cache
 * is filled by the first read that finds rows, so the order in which charms are added and read
 * decides what the cache tests see.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/ProcessState.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/Table.h"
#include "store/levels.h"
#include "startup/users.h"
#include "StoreTestSupport.h"

using store::Compare;
using store::MaybeText;
using store_test::RawQuery;

namespace {

// A small catalogue-style table of the test's own, with a spare column that carries a meaning under another
// field name (labelled by its meaning) and one that keeps its column's label, as the game's tables do.
struct DBCharm {
    int charm_id = 0;
    MaybeText charm_name;
    int power = 0;
    MaybeText meaning;
    MaybeText colour;
};

// The row type, with members named after the columns. The static members below tell store::Table
// what it needs to know: record type, table name, cache filter and order, file, and the pairing of
// fields.
struct charms {
    int charm_id = 0;
    MaybeText charm_name;
    int power = 0;
    MaybeText c1;
    MaybeText c2;

    using Record = DBCharm;
    static constexpr std::string_view tableName = "charms";
    // Only rows with a power above 0 enter the cache, so a charm with power 0 stays out although
    // it is in the table.
    static constexpr std::array<store::Condition, 1> cacheWhere{store::Condition{"power", store::Compare::Greater, 0}};
    static constexpr store::Order cacheOrder{"power"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using F = store::Field<charms, DBCharm>;
        // Each entry ties a column name to its member in the row and in the record. The optional
        // fourth text replaces the label in a dump: c1 is printed as "meaning", while c2 has none
        // and keeps its column name.
        return std::array{F::Int("charm_id", &charms::charm_id, &DBCharm::charm_id),
                          F::Text("charm_name", &charms::charm_name, &DBCharm::charm_name),
                          F::Int("power", &charms::power, &DBCharm::power),
                          F::Text("c1", &charms::c1, &DBCharm::meaning, "meaning"),
                          F::Text("c2", &charms::c2, &DBCharm::colour)};
    }
};

using Charms = store::Table<charms>;
using Users = store::Table<users>;

class RecordPatternTest : public ::testing::Test {
protected:
    // Declared ahead of the two paths, which are initialised from it.
    store_test::StoreFolder folder;
    std::string player = folder.File("scores.sqlite");
    std::string catalogue = folder.File("scores-A.sqlite");

    void SetUp() override {
        DatabaseManager::sharedManager(true);
        // The shipped catalogue file has to gain this table before any test body uses Charms. The
        // database gives out the keys, starting at 1 in the new table.
        store::Connection(store::DatabaseFile::Catalogue)
            .Execute("CREATE TABLE charms (charm_id INTEGER PRIMARY KEY AUTOINCREMENT, charm_name TEXT, power INTEGER,"
                     " c1 TEXT, c2 TEXT)");
    }

    // Each number is one higher than the one before, so swapped columns show. With coins 40, the
    // fields run from 40 up to last_visited at 45.
    static DBUserInfo Profile(const MaybeText& udid, int coins) {
        DBUserInfo p;
        p.UDID = udid;
        p.coins = coins;
        p.bucks = coins + 1;
        p.experience = coins + 2;
        p.active_screenid = coins + 3;
        p.level = coins + 4;
        p.last_visited = coins + 5;
        return p;
    }
    std::vector<store_test::RawRow> UserRows() {
        // Sorted by key, so a row inserted earlier comes first and the indexes used in the tests
        // are stable.
        return RawQuery(player,
                        "SELECT uid, UDID, coins, bucks, experience, active_screenid, level, last_visited FROM users ORDER BY uid");
    }
    void AddCharm(int power, const char* name) {
        // Only the name and the power vary. Each charm gets 'luck' in c1 and NULL in c2, which is
        // what the test of the spare columns expects.
        auto st = store::Connection(store::DatabaseFile::Catalogue).Prepare("INSERT INTO charms (charm_name, power, c1, c2) VALUES (?, ?, 'luck', NULL)");
        st->Bind(1, name);
        st->Bind(2, power);
        // The insert happens here; binding the values alone writes nothing.
        st->Step();
    }
};

TEST_F(RecordPatternTest, InsertTakesTheKeyFromTheDatabaseAndWritesEveryOtherColumnInItsPlace) {
    const int first = Profile("first", 10).InsertIntoDatabase();

    struct Case {
        const char* label;
        int givenKey;
    };
    // The key given in the record must not matter, whether it is already taken or still free.
    for (const Case& c : {Case{"key of an existing row", first}, Case{"unused key", 999}}) {
        SCOPED_TRACE(c.label);
        // Adds 0 to 6 to 100, so 999 gives 105. This keeps the new values clear of the first
        // profile, which starts at 10.
        DBUserInfo p = Profile(c.label, 100 + c.givenKey % 7);
        p.uid = c.givenKey;
        const int key = p.InsertIntoDatabase();
        EXPECT_NE(key, c.givenKey);
        EXPECT_EQ(p.uid, c.givenKey);  // the profile's insert hands the key back and leaves the record alone

        auto rows = RawQuery(player, "SELECT uid, UDID, coins, bucks, experience, active_screenid, level, last_visited"
                                     " FROM users WHERE uid = ?", {key});
        ASSERT_EQ(rows.size(), 1u);
        const int coins = p.coins;
        EXPECT_EQ(rows[0], (store_test::RawRow{std::to_string(key), std::string(c.label), std::to_string(coins),
                                               std::to_string(coins + 1), std::to_string(coins + 2),
                                               std::to_string(coins + 3), std::to_string(coins + 4),
                                               std::to_string(coins + 5)}));
    }
    EXPECT_TRUE(RawQuery(player, "SELECT uid FROM users WHERE uid = 999").empty());
    // The first profile and the two from the loop. A smaller count would mean that an insert had
    // replaced a row.
    EXPECT_EQ(UserRows().size(), 3u);

    // The row-level insert teaches the row its key.
    users row = users::Create(Profile("row", 1));
    // A key that is not in use, so the checks below can tell a number written back from one left
    // as it was.
    row.uid = 5000;
    const int key = Users::Insert(row);
    EXPECT_EQ(row.uid, key);
    EXPECT_NE(key, 5000);
}

TEST_F(RecordPatternTest, ReadByKeyGivesTheRowOrZerosAndAbsentTexts) {
    DBUserInfo stored = Profile("device", 40);
    const int key = stored.InsertIntoDatabase();
    const DBUserInfo back = DBUserInfo::Create(key);
    EXPECT_EQ(back.uid, key);
    EXPECT_EQ(back.UDID, stored.UDID);
    EXPECT_EQ((std::vector<int>{back.coins, back.bucks, back.experience, back.active_screenid, back.level, back.last_visited}),
              (std::vector<int>{40, 41, 42, 43, 44, 45}));

    // No row has this key. The read gives a record with zeros and absent texts, uid included, and
    // does not throw.
    const DBUserInfo missing = DBUserInfo::Create(key + 100);
    EXPECT_EQ(missing.UDID, std::nullopt);
    EXPECT_EQ((std::vector<std::int64_t>{missing.uid, missing.coins, missing.bucks, missing.experience, missing.active_screenid,
                                missing.level, missing.last_visited}),
              std::vector<std::int64_t>(7, 0));

    // Absent, empty and "0" texts are three different values and come back as they went in.
    for (const MaybeText& udid : {MaybeText{}, MaybeText{""}, MaybeText{"0"}}) {
        // The text is read only when it is there, since taking the value of an absent one is
        // undefined.
        SCOPED_TRACE(udid ? "\"" + *udid + "\"" : std::string("absent"));
        EXPECT_EQ(DBUserInfo::Create(Profile(udid, 1).InsertIntoDatabase()).UDID, udid);
    }
}

TEST_F(RecordPatternTest, UpdateAndDeleteTouchOnlyTheRowWithTheKey) {
    const int a = Profile("a", 10).InsertIntoDatabase();
    const int b = Profile("b", 20).InsertIntoDatabase();
    const auto before = UserRows();

    // An update with a key that no row has must change nothing; in particular it must not insert
    // the record.
    DBUserInfo ghost = Profile("ghost", 99);
    ghost.uid = b + 50;
    ghost.UpdateDatabase(false);
    EXPECT_EQ(UserRows(), before);
    Users::Delete(b + 50);
    EXPECT_EQ(UserRows(), before);

    // Starts from the stored row, so the fields left untouched are written back with their old
    // values. The check on bucks below relies on this.
    DBUserInfo changed = DBUserInfo::Create(a);
    changed.coins = 777;
    changed.UDID.reset();
    changed.UpdateDatabase(false);
    auto after = UserRows();
    ASSERT_EQ(after.size(), 2u);
    // Index 1 is UDID, 2 is coins and 3 is bucks. Resetting the text must write a NULL, not an
    // empty text.
    EXPECT_EQ(after[0][1], std::nullopt);
    EXPECT_EQ(after[0][2], "777");
    EXPECT_EQ(after[0][3], before[0][3]);
    // The second row has to stay exactly as it was, which shows that the update was limited to one
    // key.
    EXPECT_EQ(after[1], before[1]);

    Users::Delete(a);
    after = UserRows();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], before[1]);
    Users::DeleteAll();
    EXPECT_TRUE(UserRows().empty());
}

TEST_F(RecordPatternTest, SpareColumnsTravelUnderTheRecordsNames) {
    AddCharm(7, "clover");
    const auto rows = Charms::All();
    ASSERT_EQ(rows.size(), 1u);
    const DBCharm charm = Charms::ToRecord(rows[0]);
    EXPECT_EQ(charm.meaning, "luck");
    EXPECT_EQ(charm.colour, std::nullopt);

    // The key is 1 because this is the first row of the new table. The absent colour prints as its
    // label and a space.
    EXPECT_EQ(Charms::DumpLines(charm),
              (std::vector<std::string>{"-------------------------", "charm_id 1", "charm_name clover", "power 7",
                                        "meaning luck", "c2 "}));

    DBCharm defaults;
    Charms::SetDefaultValue(defaults);
    // Five fields joined by commas. The defaults give the texts "0" as well, or there would be
    // gaps between the commas.
    EXPECT_EQ(Charms::JoinValues(defaults, ","), "0,0,0,0,0");

    // The way back from record to row: meaning has to return to column c1.
    const charms back = Charms::FromRecord(charm);
    EXPECT_EQ(back.c1, "luck");
    EXPECT_EQ(back.charm_name, "clover");
}

TEST_F(RecordPatternTest, SelectionsBindTheirValuesAndOrder) {
    using Levels = store::Table<levels>;
    auto ids = [](const std::vector<levels>& rows) {
        std::vector<int> out;
        for (const levels& l : rows) out.push_back(l.levelid);
        return out;
    };
    // Both conditions apply together, leaving 4, 5 and 6. The true asks for descending order, so
    // they come out as 6, 5, 4.
    EXPECT_EQ(ids(Levels::Select({{"levelid", Compare::Greater, 3}, {"levelid", Compare::Less, 7}},
                                 store::Order{"levelid", true})),
              (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(ids(Levels::Select({{"levelid", Compare::LessEqual, 2}})), (std::vector<int>{1, 2}));
    // No match gives an empty list and not an exception.
    EXPECT_EQ(ids(Levels::Select({{"levelid", Compare::Equal, 1000}})), std::vector<int>{});

    // A name that is not one of the table's columns never reaches SQLite.
    EXPECT_THROW(Levels::Select({{"levelid; DROP TABLE levels", Compare::Equal, 1}}), std::invalid_argument);
    // SQLite would accept ORDER BY 1 as the position of a column, so only the check against the
    // table's column names can refuse it.
    EXPECT_THROW(Levels::Select({}, store::Order{"1"}), std::invalid_argument);

    // A query is mapped by column name, whatever order it returns them in.
    const auto two = Levels::Query("SELECT experience, levelid FROM levels WHERE levelid = ?", 2);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].levelid, 2);
    EXPECT_EQ(two[0].experience, std::stoi(*RawQuery(player, "SELECT experience FROM levels WHERE levelid = 2")[0][0]));
    // The query did not select this column, so the member keeps its starting value of 0.
    EXPECT_EQ(two[0].bonous_Coins, 0);
}

TEST_F(RecordPatternTest, CatalogueCacheIsOneListFilledOnceAndShared) {
    // The selection is the table's own, whoever fills the cache first.
    auto byPower = [] { return &Charms::Cache(); };

    // No rows: stays empty and is read again next time.
    EXPECT_TRUE(byPower()->empty());
    // Added after the empty read, so the next call has to go back to the file to find it. The
    // charms go in with powers 5, 0 and 2, not in the order the cache should have.
    AddCharm(5, "acorn");
    AddCharm(0, "pebble");  // outside the selection
    AddCharm(2, "feather");
    store::CatalogueCache<DBCharm>* first = byPower();
    ASSERT_EQ(first->size(), 2u);
    // Power 2 comes before power 5, and the pebble with power 0 is filtered out, which leaves two
    // entries.
    EXPECT_EQ((*first)[0].charm_name, "feather");
    EXPECT_EQ((*first)[1].charm_name, "acorn");

    // Later rows do not reach a filled cache; every caller gets the same list and sees others' changes.
    AddCharm(9, "horseshoe");
    store::CatalogueCache<DBCharm>* second = byPower();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->size(), 2u);
    (*first)[0].power = 42;
    EXPECT_EQ((*second)[0].power, 42);

    engine::ProcessState::ResetAll();
    // CacheList gives the list without filling it. Cache() would read the table again here and
    // find rows.
    EXPECT_TRUE(Charms::CacheList().empty());
}

TEST_F(RecordPatternTest, ARecordTakenFromTheCacheStaysThatRecordWhileTheCacheGrows) {
    AddCharm(5, "acorn");
    // Kept as a reference and not a copy, because the test is about the place of this record in
    // memory.
    DBCharm& held = Charms::Cache().front();
    const DBCharm* where = &held;
    // Appends straight to the list, past the file. A container that moves its elements when it
    // grows, such as std::vector, would leave held dangling.
    for (int k = 0; k < 5000; ++k) Charms::CacheList().push_back(DBCharm{k + 100, std::string("grown"), k, {}, {}});
    EXPECT_EQ(&Charms::CacheList().front(), where);
    EXPECT_EQ(held.charm_name, "acorn");
    held.power = 77;
    // Shows that the list still uses the same object: a change made through the old reference is
    // visible to a new caller.
    EXPECT_EQ(Charms::Cache().front().power, 77);
}

}  // namespace
