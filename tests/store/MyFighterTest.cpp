/*
 * Takes the player's fighters through insert, read, update and delete in the player file, and
 * through changes to the text that says which teams a fighter is in. Sample builds a record,
 * InsertIntoDatabase stores it and puts the new key into it, and raw queries then show what the
 * file holds. The team text is a list of entries joined by semicolons, each with a battle type, a
 * flag that is 1 for a fighter in the team, and an order. A team change alters the record and its
 * row in one call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/BattleType.h"
#include "store/DBMyFighter.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/OwnerShip.h"
#include "StoreTestSupport.h"

using store::MaybeText;
using store_test::RawQuery;
using store_test::RawRow;

namespace {

std::string N(int value) { return std::to_string(value); }

// The record spelled out in column order, independently of the table's own description.
RawRow Raw(const DBMyFighter& f) {
    return {N(f.my_fighterid), N(f.my_productid), N(f.productid), N(f.battleid), f.fighter_name, N(f.fighter_level),
            N(f.power), N(f.attack), N(f.defence), N(f.health), N(f.speed), f.skills, N(f.energy), N(f.ownership),
            f.team_info, N(f.winloose_count), f.equipment, N(f.locked), f.c1, f.c2, f.c3, f.c4, f.c5, f.c6, f.c7,
            f.c8, f.c9};
}

class MyFighterTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::string player = folder.File("scores.sqlite");

    void SetUp() override { DatabaseManager::sharedManager(true); }

    // A fighter whose every field differs from its neighbours, with one text absent.
    static DBMyFighter Sample(int my_productid, int ownership) {
        // Starts from the defaults, so the key is 0 until an insert sets it, and c2 to c8 keep
        // their "0".
        DBMyFighter f = DBMyFighter::Create();
        f.my_productid = my_productid;
        f.productid = 2358;
        f.battleid = 3;
        f.fighter_name = "Soi";
        f.fighter_level = 4;
        f.power = 120;
        f.attack = 100;
        f.defence = 70;
        f.health = 90;
        f.speed = 50;
        f.skills = "8101-1,8102-0,8103-0";
        f.energy = 6;
        f.ownership = ownership;
        f.team_info = "1,1,2";
        f.winloose_count = 7;
        f.equipment = std::nullopt;
        f.locked = 1;
        f.c1 = "x1";
        f.c9 = "x9";
        return f;
    }
    std::vector<RawRow> Rows() { return RawQuery(player, "SELECT * FROM my_fighter ORDER BY my_fighterid"); }
    std::vector<RawRow> Row(int key) { return RawQuery(player, "SELECT * FROM my_fighter WHERE my_fighterid = ?", {key}); }
    MaybeText StoredTeam(int key) {
        const auto rows = RawQuery(player, "SELECT team_info FROM my_fighter WHERE my_fighterid = ?", {key});
        // A missing row must not pass for a NULL team text, and rows[0][0] is valid only once a
        // row is known to exist.
        if (rows.size() != 1) throw std::runtime_error("no single row for fighter " + N(key));
        return rows[0][0];
    }
    // A stored fighter with the given team text, read back as the game would.
    DBMyFighter StoredWithTeam(const MaybeText& team) {
        DBMyFighter f = Sample(1, static_cast<int>(OwnerShip::owned));
        f.team_info = team;
        f.InsertIntoDatabase();
        // Reads by the fighter's own key. The fighters made here all have the dragon key 1, so a
        // read by dragon key could return another one.
        return DBMyFighter::Create(f.my_fighterid, true);
    }
};

TEST_F(MyFighterTest, InsertWritesEveryColumnAndTheRecordLearnsTheNewKey) {
    DBMyFighter first = Sample(11, 1);
    first.my_fighterid = 500;  // a key the record happens to carry is never written
    first.InsertIntoDatabase();
    EXPECT_NE(first.my_fighterid, 500);
    EXPECT_GT(first.my_fighterid, 0);
    // Raw(first) is taken after the insert, so the match covers the new key as well as the other
    // columns.
    EXPECT_EQ(Row(first.my_fighterid), std::vector<RawRow>{Raw(first)});
    EXPECT_TRUE(Row(500).empty());

    DBMyFighter second = Sample(12, 2);
    second.my_fighterid = first.my_fighterid;  // nor is the key of a row that exists
    second.InsertIntoDatabase();
    EXPECT_NE(second.my_fighterid, first.my_fighterid);
    EXPECT_EQ(Rows(), (std::vector<RawRow>{Raw(first), Raw(second)}));
}

TEST_F(MyFighterTest, ReadByKeyFindsTheFighterByItsOwnKeyOrByItsDragonsKey) {
    DBMyFighter a = Sample(21, 1);
    a.InsertIntoDatabase();
    DBMyFighter b = Sample(22, 1);
    b.fighter_name = "MiKe";
    b.InsertIntoDatabase();

    EXPECT_EQ(Raw(DBMyFighter::Create(a.my_fighterid, true)), Raw(a));
    EXPECT_EQ(Raw(DBMyFighter::Create(22, false)), Raw(b));
    // The two keys are not mixed up: a's fighter key is no dragon's key here, and the reverse.
    EXPECT_EQ(Raw(DBMyFighter::Create(a.my_fighterid, false)), Raw(DBMyFighter{}));
    EXPECT_EQ(Raw(DBMyFighter::Create(21, true)), Raw(DBMyFighter{}));

    // Two fighters on one dragon: the last one read wins.
    DBMyFighter later = Sample(21, 1);
    later.fighter_name = "Gigi";
    later.InsertIntoDatabase();
    EXPECT_EQ(DBMyFighter::Create(21, false).my_fighterid, later.my_fighterid);

    // No row: zeros and absent texts, not the defaults a new record starts with.
    const DBMyFighter missing = DBMyFighter::Create(9999, true);
    EXPECT_EQ(Raw(missing), Raw(DBMyFighter{}));
    EXPECT_EQ(missing.team_info, std::nullopt);
}

TEST_F(MyFighterTest, UpdateAndDeletesTouchOnlyTheirRows) {
    DBMyFighter a = Sample(31, static_cast<int>(OwnerShip::owned));
    a.InsertIntoDatabase();
    DBMyFighter b = Sample(32, static_cast<int>(OwnerShip::opponent));
    b.InsertIntoDatabase();

    // A record read by a key without a row has key 0 and updates nothing.
    DBMyFighter ghost = DBMyFighter::Create(9999, true);
    ghost.power = 1;
    ghost.UpdateDatabase();
    DBMyFighter::DeleteDatabase(9999);
    EXPECT_EQ(Rows(), (std::vector<RawRow>{Raw(a), Raw(b)}));

    a.fighter_level = 12;
    // An absent text has to replace the stored skills with NULL instead of leaving the old text in
    // place.
    a.skills = std::nullopt;
    a.UpdateDatabase();
    EXPECT_EQ(Rows(), (std::vector<RawRow>{Raw(a), Raw(b)}));

    DBMyFighter::DeleteDatabase(a.my_fighterid);
    EXPECT_EQ(Rows(), std::vector<RawRow>{Raw(b)});
    DBMyFighter::DeleteAllDatabase();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(MyFighterTest, DeletingOpponentsKeepsEveryOtherOwnership) {
    std::vector<DBMyFighter> kept;
    // Repeated values are mixed in among others, so the delete has to go by ownership, not by
    // position, and cannot stop at the first match.
    for (int ownership : {1, 2, 0, 2, 3, 2}) {
        DBMyFighter f = Sample(40 + ownership, ownership);
        f.InsertIntoDatabase();
        // Copied after the insert, so each kept record carries the key of its row.
        if (ownership != static_cast<int>(OwnerShip::opponent)) kept.push_back(f);
    }
    DBMyFighter::DeleteOpponentDatabase();
    std::vector<RawRow> expected;
    for (const DBMyFighter& f : kept) expected.push_back(Raw(f));
    EXPECT_EQ(Rows(), expected);

    DBMyFighter::DeleteOpponentDatabase();  // none left: nothing else goes
    EXPECT_EQ(Rows(), expected);
}

TEST_F(MyFighterTest, NewRecordDefaultsAndDumpLabelEveryFieldByItsName) {
    EXPECT_EQ(DBMyFighter::Create().DumpLines(),
              (std::vector<std::string>{"-------------------------", "my_fighterid 0", "my_productid 0", "productid 0",
                                        "battleid 0", "fighter_name 0", "fighter_level 0", "power 0", "attack 0",
                                        "defence 0", "health 0", "speed 0", "skills 0", "energy 0", "ownership 0",
                                        "team_info 0", "winloose_count 0", "equipment 0", "locked 0", "c1 0", "c2 0",
                                        "c3 0", "c4 0", "c5 0", "c6 0", "c7 0", "c8 0", "c9 0"}));
    const std::vector<std::string> sample = Sample(5, 2).DumpLines();
    // One separator line plus 27 fields, so a field's index is its column position counted from
    // one: skills is the twelfth. The check also guards the two reads by index below.
    ASSERT_EQ(sample.size(), 28u);
    EXPECT_EQ(sample[12], "skills 8101-1,8102-0,8103-0");
    EXPECT_EQ(sample[17], "equipment ");
}

TEST_F(MyFighterTest, JoiningATeamEntryPutsASemicolonOnlyBetweenEntries) {
    EXPECT_EQ(DBMyFighter::AddInfoString("", "1,1,2"), "1,1,2");
    EXPECT_EQ(DBMyFighter::AddInfoString("1,1,2", "1094,0,-1"), "1,1,2;1094,0,-1");
    // A "0" counts as an ordinary entry here. AddFighterInTeam is what drops a new record's "0",
    // as the first case of the next test shows.
    EXPECT_EQ(DBMyFighter::AddInfoString("0", "1,1,2"), "0;1,1,2");
}

TEST_F(MyFighterTest, TeamChangesRewriteTheTeamTextAndTheStoredRow) {
    enum class Op { Add, Remove };
    struct Case {
        const char* team;
        Op op;
        int type;
        // Used by Add alone: a removed fighter's entry gets the order -1 whatever stands here.
        int order;
        const char* after;
        std::vector<std::pair<int, int>> orders;  // battle type -> GetFighterOrder afterwards
    };
    // A rewrite drops entries that do not have three parts, changes all entries of the type where
    // they stand, and appends one if none matched. So "1,1,2;1,0,-1" with order 4 becomes
    // "1,1,4;1,1,4", while "1,1,2,9;1099,1,0" loses its four-part entry, has no type 1 left, and
    // ends as "1099,1,0;1,1,1". The text "1,1," does have three parts, the last one empty, so it
    // is kept; no order is asked there, as GetFighterOrder throws on that entry for type 1.
    const std::vector<Case> cases = {
        {"0", Op::Add, 1, 2, "1,1,2", {{1, 2}, {1094, -1}}},
        {"1,1,2;1094,0,-1", Op::Add, 1094, 3, "1,1,2;1094,1,3", {{1094, 3}, {1, 2}}},
        {"1,1,2", Op::Remove, 1, 0, "1,0,-1", {{1, -1}}},
        {"0", Op::Remove, 1099, 0, "1099,0,-1", {{1099, -1}}},
        {"5,1;1,1,2", Op::Add, 1095, 1, "1,1,2;1095,1,1", {{5, -1}, {1095, 1}}},
        {"1,1,2;5,1", Op::Remove, 1094, 0, "1,1,2;1094,0,-1", {{5, -1}, {1, 2}}},
        {"1,1,2;1,0,-1", Op::Add, 1, 4, "1,1,4;1,1,4", {{1, 4}}},
        {"1094,1,1;1,1,2", Op::Remove, 1094, 0, "1094,0,-1;1,1,2", {{1094, -1}, {1, 2}}},
        {"1,1,2,9;1099,1,0", Op::Add, 1, 1, "1099,1,0;1,1,1", {{1, 1}, {1099, 0}}},
        {"1,1,", Op::Add, 1094, 2, "1,1,;1094,1,2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op == Op::Add ? "add " : "remove ") + N(c.type) + " to \"" + c.team + "\"");
        DBMyFighter f = StoredWithTeam(c.team);
        if (c.op == Op::Add) f.AddFighterInTeam(static_cast<BattleType>(c.type), c.order);
        else f.RemoveFighterFromTeam(static_cast<BattleType>(c.type));
        // There is no UpdateDatabase call before this: the team methods store the row themselves,
        // so record and file must already agree.
        EXPECT_EQ(f.team_info, c.after);
        EXPECT_EQ(StoredTeam(f.my_fighterid), c.after);
        for (auto [type, order] : c.orders) EXPECT_EQ(f.GetFighterOrder(static_cast<BattleType>(type)), order) << type;
    }
}

TEST_F(MyFighterTest, OrderIsTheFirstEntryOfTheTypeThatIsInTheTeam) {
    struct Case {
        MaybeText team;
        BattleType type;
        int order;
    };
    // The order comes from the first entry that has three parts, the type asked for and a flag of
    // exactly 1; -1 means there is none. In "1,0,-1;1,1,3" the flag 0 rules out the first entry
    // and the second gives 3. Order 0 is a real place, as the 1099 case shows, so callers must
    // compare with -1.
    for (const Case& c : {Case{"0", BattleType::Campaign, -1}, Case{"0", BattleType::None, -1},
                          Case{"1,0,-1;1,1,3", BattleType::Campaign, 3}, Case{"1,1,3;1,1,5", BattleType::Campaign, 3},
                          Case{"1,1,3", BattleType::TowerOblivion, -1}, Case{"1099,1,0", BattleType::Colosseum, 0},
                          Case{"1,2,3", BattleType::Campaign, -1}, Case{"", BattleType::Campaign, -1},
                          Case{std::nullopt, BattleType::Campaign, -1}, Case{"abc;1,1,7", BattleType::Campaign, 7},
                          Case{"1,1;;1,1,4", BattleType::Campaign, 4}}) {
        SCOPED_TRACE(c.team.value_or("(absent)"));
        EXPECT_EQ(StoredWithTeam(c.team).GetFighterOrder(c.type), c.order);
    }
    // Three parts that are not all numbers are a fault in the text, not a fighter out of the team.
    for (const char* team : {"1,x,2", "1,1,", "x,1,2;1,1,2", "1,1, 2"}) {
        SCOPED_TRACE(team);
        EXPECT_THROW(StoredWithTeam(team).GetFighterOrder(BattleType::Campaign), std::invalid_argument);
    }
}

TEST_F(MyFighterTest, ATeamTextThatDoesNotStartWithANumberIsLeftAsItWas) {
    // An empty entry, a word or a leading blank makes the whole change fail, even behind a good
    // entry. GetFighterOrder is milder: it passes over "abc", which does not have three parts.
    for (const MaybeText& team : {MaybeText{""}, MaybeText{}, MaybeText{"x,1,2"}, MaybeText{"1,1,2;;1094,1,1"},
                                  MaybeText{"1,1,2;abc"}, MaybeText{" 1,1,2"}}) {
        SCOPED_TRACE(team.value_or("(absent)"));
        DBMyFighter f = StoredWithTeam(team);
        EXPECT_THROW(f.AddFighterInTeam(BattleType::Campaign, 1), std::invalid_argument);
        EXPECT_THROW(f.RemoveFighterFromTeam(BattleType::Colosseum), std::invalid_argument);
        // Record and row both keep their text, so the parsing has to fail before anything is
        // assigned or stored.
        EXPECT_EQ(f.team_info, team);
        EXPECT_EQ(StoredTeam(f.my_fighterid), team);
    }
}

}  // namespace
