/*
 * Holds one skills row, kept in the player file, and copies it out as a DBSkillInfo through
 * store::Table. There is no copy from a record into a row.
 */
#pragma once
#include <array>
#include <string_view>

#include "store/DBSkillInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the skills a fighter can have.
struct skills {
    HY_COLUMNS_skills(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    DBSkillInfo GetSkillsInfo() const;
    DBSkillInfo& GetSkillsInfo(DBSkillInfo& skillsInfo) const;

    using Record = DBSkillInfo;
    static constexpr std::string_view tableName = "skills";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using HyRow = skills;
        using HyRecord = DBSkillInfo;
        return std::array{HY_COLUMNS_skills(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline DBSkillInfo skills::GetSkillsInfo() const { return store::Table<skills>::ToRecord(*this); }
// Returns the very record it was given, so the call can be used inside an expression; the
// reference lasts only as long as the caller's object.
inline DBSkillInfo& skills::GetSkillsInfo(DBSkillInfo& skillsInfo) const {
    store::Table<skills>::CopyToRecord(*this, skillsInfo);
    return skillsInfo;
}
