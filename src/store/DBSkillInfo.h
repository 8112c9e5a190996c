#pragma once
#include <vector>

#include "store/Columns.h"
#include "store/Value.h"

struct skills;

// SkillType of a skill row.
enum class SkillType { Elemental = 1, Static = 2 };

// The columns of `skills` in column order, each with the field it fills in DBSkillInfo: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_skills(COLUMN, LABELLED)                                                                      \
    COLUMN(Int, skillid, skillid)                                                                                \
    COLUMN(Text, skill_name, skill_name)                                                                         \
    /* SkillType */                                                                                              \
    COLUMN(Int, type, type)                                                                                      \
    /* in the records of UnlockedSkillsOfFighter: the fighter's level of the skill */                            \
    COLUMN(Int, unlock_level, unlock_level)                                                                      \
    COLUMN(Text, prices, prices)                                                                                 \
    COLUMN(Text, attacks, attacks)                                                                               \
    LABELLED(Text, c1, orientation, "orientation")                                                               \
    LABELLED(Text, c2, movePercentage, "movePercentage")                                                         \
    COLUMN(Text, c3, c3)                                                                                         \
    COLUMN(Text, c4, c4)                                                                                         \
    COLUMN(Text, c5, c5)                                                                                         \
    COLUMN(Text, c6, c6)                                                                                         \
    COLUMN(Text, c7, c7)                                                                                         \
    COLUMN(Text, c8, c8)                                                                                         \
    COLUMN(Text, c9, c9)

// One skill a fighter can have (`skills` in the player file), and the game's three skill look-ups: the
// skills a kind names in fighter_info, and the skills and skill levels written in a fighter's my_fighter
// row. Every look-up reads the skill rows afresh; nothing is cached.
class DBSkillInfo {
public:
    HY_COLUMNS_skills(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Numbers 0, texts absent.
    static DBSkillInfo Create();
    bool init();
    // The skill row with that key; none leaves numbers 0 and texts absent (so skillid 0).
    static DBSkillInfo Create(int pk);
    bool init(int _pk);

    // Writes every column but the key; the database assigns it and the row learns it.
    static void InsertSkillsInDatabase(skills& _skill);
    // Overwrites the row whose skillid is the given row's; none, no change.
    void UpdateSkillsInDatabaseByPK(const skills& _skill) const;
    void DeleteSkillFromDatabase(int _primaryKey) const;

    // One record per id of the kind's skill list (of the start dragon's, for a kind without a fighter
    // row), in the list's order; the list "0" gives one record, for the id 0. Throws
    // std::invalid_argument for a piece that is not a decimal integer, empty pieces included, and
    // std::runtime_error when not even the start dragon has a fighter row.
    static std::vector<DBSkillInfo> SkillsForProducts(int _productId);
    // One record per "id-level" entry of the fighter's skill text, in its order, each carrying the
    // fighter's level of the skill in unlock_level. Entries that are not two parts around one "-" are
    // skipped; "0", and a fighter without a row, give none. Throws std::invalid_argument for a part that is
    // not a decimal integer.
    static std::vector<DBSkillInfo> UnlockedSkillsOfFighter(int _fighterId);
    // The fighter's level of that skill: from the first "id-level" entry with the id; 0 when there is
    // none, for "0" and for a fighter without a row. Throws std::invalid_argument when an entry before
    // the answer has a part that is not a decimal integer.
    static int SkillLevelOfProduct(int _afid, int _skillid);
};
