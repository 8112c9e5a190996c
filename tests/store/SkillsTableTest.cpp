/*
 * Checks how skill records are looked up for a kind of fighter and for a single fighter, and how
 * skill rows are written. A kind's comma-separated id list lives in the catalogue database and
 * yields one record per id. A fighter's own text in the player database holds id-level pairs,
 * whose level replaces the one from the skill row. The fixture adds skills with known values, and
 * the tests put their kinds and fighters in place before looking them up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "store/DBSkillInfo.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/skills.h"
#include "StoreTestSupport.h"

using store::MaybeText;
using store_test::RawQuery;
using store_test::RawRow;

namespace {

std::string Num(int value) { return std::to_string(value); }

// Orientation and movePercentage fill the seventh and eighth places, where SkillRows reads c1 and
// c2; comparisons go by position, so both orders have to change together.
RawRow AsRaw(const DBSkillInfo& s) {
    return {Num(s.skillid), s.skill_name, Num(s.type), Num(s.unlock_level), s.prices, s.attacks, s.orientation,
            s.movePercentage, s.c3, s.c4, s.c5, s.c6, s.c7, s.c8, s.c9};
}
std::vector<int> Ids(const std::vector<DBSkillInfo>& list) {
    std::vector<int> ids;
    for (const DBSkillInfo& s : list) ids.push_back(s.skillid);
    return ids;
}
using IdLevel = std::pair<int, int>;
std::vector<IdLevel> IdsAndLevels(const std::vector<DBSkillInfo>& list) {
    std::vector<IdLevel> out;
    for (const DBSkillInfo& s : list) out.emplace_back(s.skillid, s.unlock_level);
    return out;
}

class SkillsTableTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::string player = folder.File("scores.sqlite");

    void SetUp() override {
        DatabaseManager::sharedManager(true);
        // Three skills next to the shipped ones; 15 has no row. Every column of 12 differs from the others.
        store::Connection(store::DatabaseFile::Player)
            .Execute("INSERT INTO skills (skillid, skill_name, type, unlock_level, prices, attacks, c1, c2, c3, c4, c5,"
                     " c6, c7, c8, c9) VALUES"
                     " (12, 'Claw', 2, 5, '1,100', '100,110', 'front', '100', 's3', 's4', 's5', 's6', 's7', 's8', NULL),"
                     " (13, 'Gust', 1, 8, '1,200', '90,95', 'area', '0', '0', '0', '0', '0', '0', '0', '0'),"
                     " (14, 'Roar', 1, 9, '1,300', '80,85', 'team', '50', '0', '0', '0', '0', '0', '0', '0')");
    }
    // Call it before the test's first SkillsForProducts; a kind added later may not be seen.
    void AddKind(int productid, const char* skillList) {
        auto st = store::Connection(store::DatabaseFile::Catalogue)
                      .Prepare("INSERT INTO fighter_info (productid, fighter_name, skills) VALUES (?, 'Kind', ?)");
        st->Bind(1, productid);
        st->Bind(2, skillList);
        st->Step();
    }
    // Kind and ownership are the same for each fighter, so the skill text is the sole difference.
    // An absent text is bound as NULL, and the returned row id is the key the fighter look-ups
    // take.
    int AddFighter(const MaybeText& skillText) {
        auto& db = store::Connection(store::DatabaseFile::Player);
        auto st = db.Prepare("INSERT INTO my_fighter (productid, ownership, skills) VALUES (2358, 1, ?)");
        st->Bind(1, skillText);
        st->Step();
        return static_cast<int>(db.LastInsertRowId());
    }
    std::vector<RawRow> SkillRows() {
        return RawQuery(player, "SELECT skillid, skill_name, type, unlock_level, prices, attacks, c1, c2, c3, c4, c5, c6,"
                                " c7, c8, c9 FROM skills ORDER BY skillid");
    }
};

TEST_F(SkillsTableTest, KindsSkillListGivesOneRecordPerIdInItsOrder) {
    AddKind(9001, "12,13,14");
    AddKind(9002, "0");
    AddKind(9003, "14,15,12");
    struct Case {
        int kind;
        std::vector<int> skillids;
    };
    // In 9003 the id 15 has no row, so its record has skillid 0 but keeps the middle place: 14, 0,
    // 12. The list "0" is likewise an id to look up, not a mark for an empty list.
    for (const Case& c : {Case{9001, {12, 13, 14}}, Case{9002, {0}}, Case{9003, {14, 0, 12}}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Ids(DBSkillInfo::SkillsForProducts(c.kind)), c.skillids);
    }

    // Each record is the whole skill row, the orientation and move share read from the first spare columns;
    // an id without a row gives zeros and absent texts.
    const std::vector<DBSkillInfo> mixed = DBSkillInfo::SkillsForProducts(9003);
    EXPECT_EQ(AsRaw(mixed[2]),
              (RawRow{"12", "Claw", "2", "5", "1,100", "100,110", "front", "100", "s3", "s4", "s5", "s6", "s7", "s8",
                      std::nullopt}));
    EXPECT_EQ(AsRaw(mixed[1]), AsRaw(DBSkillInfo::Create()));
    EXPECT_EQ(mixed[1].skill_name, std::nullopt);

    // A kind without a fighter row takes the start dragon's list.
    const std::vector<int> startDragon = Ids(DBSkillInfo::SkillsForProducts(2358));
    EXPECT_EQ(startDragon.size(), 3u);
    EXPECT_EQ(Ids(DBSkillInfo::SkillsForProducts(4242)), startDragon);
}

TEST_F(SkillsTableTest, FighterSkillTextGivesTheFightersOwnLevels) {
    // One text feeds both look-ups. The list gives the skill row's id with the text's level, while
    // the level look-up matches the id in the text itself, so 15-4 yields the entry (0, 4) but
    // level 4 when 15 is asked for.
    struct Case {
        MaybeText text;
        std::vector<IdLevel> unlocked;
        std::vector<IdLevel> levelAsked;  // skill id and the level SkillLevelOfProduct gives for it
    };
    // An entry with level 0 still belongs to the list, as in the first case. The level look-up
    // returns 0 both for it and for a skill the text does not name, such as 99.
    const std::vector<Case> cases = {
        {"12-1,13-0,14-0", {{12, 1}, {13, 0}, {14, 0}}, {{12, 1}, {13, 0}, {14, 0}, {99, 0}}},
        {"0", {}, {{0, 0}, {12, 0}}},
        {"12,13-2", {{13, 2}}, {{12, 0}, {13, 2}}},           // a piece without "-" is skipped
        {"12-1-3,14-2", {{14, 2}}, {{12, 0}, {14, 2}}},       // so is one with two
        {"13-3,13-7", {{13, 3}, {13, 7}}, {{13, 3}}},         // the first entry of a skill gives its level
        {"15-4", {{0, 4}}, {{15, 4}}},                        // the text, not the skill row, knows the level
        {"", {}, {{12, 0}}},
        {std::nullopt, {}, {{12, 0}}},
    };
    for (const Case& c : cases) {
        // The quotes keep the empty text apart from the absent one in a failure message.
        SCOPED_TRACE(c.text ? "\"" + *c.text + "\"" : std::string("absent"));
        const int fighter = AddFighter(c.text);
        EXPECT_EQ(IdsAndLevels(DBSkillInfo::UnlockedSkillsOfFighter(fighter)), c.unlocked);
        for (const auto& [skill, level] : c.levelAsked)
            EXPECT_EQ(DBSkillInfo::SkillLevelOfProduct(fighter, skill), level) << "skill " << skill;
    }

    // A fighter without a row has no skills.
    EXPECT_TRUE(DBSkillInfo::UnlockedSkillsOfFighter(424242).empty());
    EXPECT_EQ(DBSkillInfo::SkillLevelOfProduct(424242, 12), 0);
}

TEST_F(SkillsTableTest, FightersLevelLeavesTheSkillRowAlone) {
    const auto before = SkillRows();
    // Skill 12 is stored with level 5 and the fighter's text says 1, so the record must carry 1
    // while its other fields stay as in the row.
    const std::vector<DBSkillInfo> unlocked = DBSkillInfo::UnlockedSkillsOfFighter(AddFighter("12-1"));
    ASSERT_EQ(unlocked.size(), 1u);
    RawRow expected = AsRaw(DBSkillInfo::Create(12));
    expected[3] = "1";
    EXPECT_EQ(AsRaw(unlocked[0]), expected);
    EXPECT_EQ(SkillRows(), before);
    EXPECT_EQ(DBSkillInfo::Create(12).unlock_level, 5);
}

TEST_F(SkillsTableTest, TextsThatAreNotDecimalIntegersFailTheLookUp) {
    // The kinds are read once per process, so every list is in place before the first look-up.
    const std::vector<const char*> lists = {"12,,13", "12,x", "", "12, 13", "12,"};
    for (std::size_t k = 0; k < lists.size(); ++k) AddKind(9100 + static_cast<int>(k), lists[k]);
    for (std::size_t k = 0; k < lists.size(); ++k) {
        SCOPED_TRACE(std::string("kind list \"") + lists[k] + "\"");
        EXPECT_THROW(DBSkillInfo::SkillsForProducts(9100 + static_cast<int>(k)), std::invalid_argument);
    }

    for (const char* text : {"12-x", "a-1", "-1", "12-1,13-"}) {
        SCOPED_TRACE(std::string("fighter text \"") + text + "\"");
        const int fighter = AddFighter(text);
        EXPECT_THROW(DBSkillInfo::UnlockedSkillsOfFighter(fighter), std::invalid_argument);
        // No text names skill 99, so the look-up finds no early match and must read on to the
        // damaged entry. Asking for 12 in 12-1,13- would end at the first entry.
        EXPECT_THROW(DBSkillInfo::SkillLevelOfProduct(fighter, 99), std::invalid_argument);
    }
    // The level look-up stops at its answer; a damaged entry after it is never read.
    EXPECT_EQ(DBSkillInfo::SkillLevelOfProduct(AddFighter("12-4,13-x"), 12), 4);
}

TEST_F(SkillsTableTest, WithoutTheStartDragonAnUnknownKindHasNoSkillList) {
    // Has to come before the look-up. With 2358 gone there is no list to fall back on, and the
    // unknown kind throws rather than giving an empty list.
    store::Connection(store::DatabaseFile::Catalogue).Execute("DELETE FROM fighter_info WHERE productid = 2358");
    EXPECT_THROW(DBSkillInfo::SkillsForProducts(4242), std::runtime_error);
}

TEST_F(SkillsTableTest, WritesTouchOnlyTheRowWithTheKey) {
    const auto before = SkillRows();
    // An empty record is enough as receiver, because update and delete take their key from the
    // argument.
    const DBSkillInfo any = DBSkillInfo::Create();

    skills fresh;
    fresh.skillid = 12;  // taken: the database picks the key anyway
    fresh.skill_name = "Bite";
    fresh.type = static_cast<int>(SkillType::Static);
    fresh.unlock_level = 3;
    fresh.c1 = "line";
    fresh.c2 = std::nullopt;
    DBSkillInfo::InsertSkillsInDatabase(fresh);
    // The insert wrote the chosen key back into fresh. The test stops if it is still 12, since the
    // update and delete below would then hit Claw.
    ASSERT_NE(fresh.skillid, 12);
    auto after = SkillRows();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(AsRaw(DBSkillInfo::Create(fresh.skillid)), AsRaw(fresh.GetSkillsInfo()));
    // Read past the mapping to see that the absent c2 is stored as NULL, not as an empty text.
    EXPECT_EQ(RawQuery(player, "SELECT skill_name, c1, c2 FROM skills WHERE skillid = ?", {fresh.skillid}),
              std::vector<RawRow>({{"Bite", "line", std::nullopt}}));
    // Rows are sorted by key, so before[0] is skill 12 as long as the table has no lower key.
    EXPECT_EQ(AsRaw(DBSkillInfo::Create(12)), before[0]);

    fresh.skill_name = "Big Bite";
    fresh.c2 = "75";
    any.UpdateSkillsInDatabaseByPK(fresh);
    DBSkillInfo reread = DBSkillInfo::Create(fresh.skillid);
    EXPECT_EQ(reread.skill_name, "Big Bite");
    EXPECT_EQ(reread.movePercentage, "75");

    const auto withFresh = SkillRows();
    skills ghost = fresh;
    ghost.skillid = 777777;
    any.UpdateSkillsInDatabaseByPK(ghost);
    any.DeleteSkillFromDatabase(777777);
    EXPECT_EQ(SkillRows(), withFresh);

    any.DeleteSkillFromDatabase(fresh.skillid);
    EXPECT_EQ(SkillRows(), before);
    EXPECT_EQ(AsRaw(DBSkillInfo::Create(fresh.skillid)), AsRaw(DBSkillInfo::Create()));
}

TEST_F(SkillsTableTest, RowCopyIntoARecordHandsThatRecordBack) {
    skills row;
    row.skillid = 40;
    row.c1 = "self";
    row.c2 = "0";
    DBSkillInfo record = DBSkillInfo::Create();
    // A leftover the copy must clear: the row's c9 is absent, so the record's has to become absent
    // too.
    record.c9 = "stale";
    DBSkillInfo& back = row.GetSkillsInfo(record);
    // Compares addresses, since equal contents would not prove that the same object is returned.
    EXPECT_EQ(&back, &record);
    EXPECT_EQ(AsRaw(record), (RawRow{"40", std::nullopt, "0", "0", std::nullopt, std::nullopt, "self", "0", std::nullopt,
                                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt}));
}

}  // namespace
