/*
 * Checks how a player profile is stored, levelled up and given its derived experience figures.
 * `Stored` inserts a profile and reads it back, so the tests that use it start from what the
 * database returned. Several tests first swap the shipped level table for a small curve with round
 * thresholds. Level changes are checked on the object in memory and, through `Row`, in the `users`
 * table, while resource grants reach `grants` through a callback set before each test.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "startup/DBUserInfo.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "StoreTestSupport.h"

using store_test::RawQuery;

namespace {

class UserProfileTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::string player = folder.File("scores.sqlite");
    std::vector<std::tuple<int, int, bool>> grants;

    void SetUp() override {
        DatabaseManager::sharedManager(true);
        // The callback is reached through a static function, so a setting outlasts the test that
        // made it. Assigning it here binds it to the current fixture, even after a test that set
        // it to nullptr.
        DBUserInfo::AddResource() = [this](int index, int amount, bool bar) { grants.emplace_back(index, amount, bar); };
    }

    // Four levels whose thresholds and bonuses make every expectation below easy to follow.
    void UseSmallLevelCurve() {
        auto& db = store::Connection(store::DatabaseFile::Player);
        db.Execute("DELETE FROM levels");
        db.Execute("INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks) VALUES"
                   " (1, 0, 0, 0), (2, 50, 100, 1), (3, 120, 150, 2), (4, 200, 400, 5)");
    }
    static DBUserInfo Stored(int level, int experience) {
        DBUserInfo p;
        p.UDID = "deviceUDID";
        p.level = level;
        p.experience = experience;
        p.coins = 1800;
        p.bucks = 24;
        p.active_screenid = 1;
        return DBUserInfo::Create(p.InsertIntoDatabase());
    }
    // Queries the file by path instead of going through `DBUserInfo`, so a value changed only in
    // memory shows up as a mismatch.
    std::vector<store_test::RawRow> Row(int uid) {
        return RawQuery(player, "SELECT level, coins, bucks FROM users WHERE uid = ?", {uid});
    }
};

TEST_F(UserProfileTest, NewProfileReadsBackWithTheFirstRunValuesAndTheShippedLevels) {
    DBUserInfo fresh = DBUserInfo::Create();
    fresh.level = 1;
    fresh.coins = 1800;
    fresh.bucks = 24;
    fresh.experience = 0;
    fresh.active_screenid = 1;
    fresh.UDID = "deviceUDID";
    fresh.last_visited = 1766480000;
    fresh.exp_current = 0;
    fresh.exp_remain = 47;
    const int uid = fresh.InsertIntoDatabase();
    ASSERT_GT(uid, 0);

    const DBUserInfo back = DBUserInfo::Create(uid);
    EXPECT_EQ(back.uid, uid);
    EXPECT_EQ(back.UDID, "deviceUDID");
    EXPECT_EQ((std::vector<int>{back.level, back.coins, back.bucks, back.experience, back.active_screenid, back.last_visited}),
              (std::vector<int>{1, 1800, 24, 0, 1, 1766480000}));
    // The shipped curve agrees with the figures a new profile starts with.
    EXPECT_EQ(back.exp_current, fresh.exp_current);
    EXPECT_EQ(back.exp_remain, fresh.exp_remain);
}

TEST_F(UserProfileTest, UpdateLevelSetsTheLevelAndGrantsTheTopLevelsBonusOnceItsThresholdIsReached) {
    UseSmallLevelCurve();
    struct Case {
        const char* label;
        int experience;
        int resultLevel;
        bool scoreBar;
        int coins, bucks;
        std::vector<std::tuple<int, int, bool>> grants;
    };
    // The bonus is that of the highest level in the table, not of the level reached: at 200
    // experience the profile moves only to level 2 but gets 1800 + 400 = 2200 coins and 24 + 5 =
    // 29 bucks. The resource grant is separate: both moves to level 3 expect one, with `scoreBar`
    // passed on as its last value.
    const std::vector<Case> cases = {
        {"below the top threshold, to level 3", 199, 3, false, 1800, 24, {{2, 110, false}}},
        {"at the top threshold, to level 2", 200, 2, false, 2200, 29, {}},
        {"past the top threshold, to level 3", 500, 3, true, 2200, 29, {{2, 110, true}}},
        {"no experience, to level 1", 0, 1, false, 1800, 24, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The callback only appends, so without this a case would also see the grants of earlier
        // ones.
        grants.clear();
        DBUserInfo p = Stored(1, c.experience);
        p.UpdateLevel(c.resultLevel, c.scoreBar);
        EXPECT_EQ((std::vector<int>{p.level, p.coins, p.bucks}), (std::vector<int>{c.resultLevel, c.coins, c.bucks}));
        EXPECT_EQ(Row(p.uid), (std::vector<store_test::RawRow>{{std::to_string(c.resultLevel), std::to_string(c.coins),
                                                                std::to_string(c.bucks)}}));
        EXPECT_EQ(grants, c.grants);
    }

    // Without a resource manager listening the level still moves.
    DBUserInfo::AddResource() = nullptr;
    DBUserInfo p = Stored(1, 10);
    p.UpdateLevel(3, false);
    EXPECT_EQ(DBUserInfo::Create(p.uid).level, 3);
}

TEST_F(UserProfileTest, UpdateLevelWithNoLevelsGrantsNothing) {
    store::Connection(store::DatabaseFile::Player).Execute("DELETE FROM levels");
    DBUserInfo p = Stored(1, 100000);
    p.UpdateLevel(2, false);
    EXPECT_EQ(Row(p.uid), (std::vector<store_test::RawRow>{{"2", "1800", "24"}}));
    EXPECT_EQ(p.exp_remain, 0);
}

TEST_F(UserProfileTest, DerivedExperienceComesFromTheCurrentAndNextLevel) {
    UseSmallLevelCurve();
    struct Case {
        int level, experience;
        int current, remain;
    };
    // `exp_remain` is the width of the current level, not what is left to earn: level 2 with 80
    // gives 80 - 50 = 30 and 120 - 50 = 70. Experience below the level's own threshold counts as
    // 0, and a level with no next one has width 0.
    for (const Case& c : {Case{1, 30, 30, 50}, Case{2, 80, 30, 70}, Case{3, 100, 0, 80}, Case{3, 150, 30, 80},
                          Case{4, 250, 50, 0}, Case{0, 10, 10, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.experience));
        const DBUserInfo p = Stored(c.level, c.experience);
        EXPECT_EQ(p.exp_current, c.current);
        EXPECT_EQ(p.exp_remain, c.remain);
    }
    // A profile read by a key that has no row still gets its derived fields, from level 0.
    const DBUserInfo missing = DBUserInfo::Create(4242);
    EXPECT_EQ(missing.exp_current, 0);
    EXPECT_EQ(missing.exp_remain, 0);

    // Recomputed after an update, from the level written.
    DBUserInfo p = Stored(1, 130);
    EXPECT_EQ(p.exp_remain, 50);
    p.level = 3;
    // The same 130 points now count from level 3: 130 - 120 = 10, with a width of 200 - 120 = 80.
    p.UpdateDatabase(false);
    EXPECT_EQ(p.exp_current, 10);
    EXPECT_EQ(p.exp_remain, 80);
}

TEST_F(UserProfileTest, ExperienceNeededForNextLevelIsTheGapToTheNextThresholdAndAtLeastOne) {
    UseSmallLevelCurve();
    DBUserInfo p = Stored(1, 0);
    for (auto [level, needed] : std::vector<std::pair<int, int>>{{1, 50}, {2, 70}, {3, 80}, {4, 1}, {0, 1}, {99, 1}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(p.ExperienceNeededForNextLevel(level), needed);
    }
    // Level 5 shares level 4's threshold, so the gap is 200 - 200 = 0 and the minimum of 1
    // applies.
    store::Connection(store::DatabaseFile::Player).Execute("INSERT INTO levels (levelid, experience) VALUES (5, 200)");
    EXPECT_EQ(p.ExperienceNeededForNextLevel(4), 1);
}

TEST_F(UserProfileTest, DumpListsEveryFieldAndTheDerivedOnes) {
    DBUserInfo p;
    p.uid = 3;
    p.coins = 1800;
    p.bucks = 24;
    p.active_screenid = 1;
    p.level = 1;
    p.last_visited = 1766480000;
    p.exp_remain = 47;
    EXPECT_EQ(p.DumpLines(),
              (std::vector<std::string>{"-------------------------", "uid 3", "UDID ", "coins 1800", "bucks 24",
                                        "experience 0", "active_screenid 1", "level 1", "last_visited 1766480000",
                                        "exp_current 0", "exp_remain 47"}));
}

}  // namespace
