#pragma once
#include <vector>

#include "store/Value.h"

struct skills;

// SkillType of a skill row.
enum class SkillType { Elemental = 1, Static = 2 };

// One skill a fighter can have (`skills` in the player file), and the game's three skill look-ups: the
// skills a kind names in fighter_info, and the skills and skill levels written in a fighter's my_fighter
// row. Every look-up reads the skill rows afresh; nothing is cached.
class DBSkillInfo {
public:
    int skillid = 0;
    store::MaybeText skill_name;
    int type = 0;          // SkillType
    int unlock_level = 0;  // in the records of UnlockedSkillsOfFighter: the fighter's level of the skill
    store::MaybeText prices;
    store::MaybeText attacks;
    store::MaybeText orientation;     // column c1
    store::MaybeText movePercentage;  // column c2
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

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
