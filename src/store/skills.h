#pragma once
#include <array>
#include <string_view>

#include "store/DBSkillInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the skills a fighter can have.
struct skills {
    int skillid = 0;
    store::MaybeText skill_name;
    int type = 0;
    int unlock_level = 0;
    store::MaybeText prices;
    store::MaybeText attacks;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    DBSkillInfo GetSkillsInfo() const;
    DBSkillInfo& GetSkillsInfo(DBSkillInfo& skillsInfo) const;

    using Record = DBSkillInfo;
    static constexpr std::string_view tableName = "skills";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using F = store::Field<skills, DBSkillInfo>;
        using R = DBSkillInfo;
        return std::array{F::Int("skillid", &skills::skillid, &R::skillid),
                          F::Text("skill_name", &skills::skill_name, &R::skill_name),
                          F::Int("type", &skills::type, &R::type),
                          F::Int("unlock_level", &skills::unlock_level, &R::unlock_level),
                          F::Text("prices", &skills::prices, &R::prices),
                          F::Text("attacks", &skills::attacks, &R::attacks),
                          F::Text("c1", &skills::c1, &R::orientation, "orientation"),
                          F::Text("c2", &skills::c2, &R::movePercentage, "movePercentage"),
                          F::Text("c3", &skills::c3, &R::c3),
                          F::Text("c4", &skills::c4, &R::c4),
                          F::Text("c5", &skills::c5, &R::c5),
                          F::Text("c6", &skills::c6, &R::c6),
                          F::Text("c7", &skills::c7, &R::c7),
                          F::Text("c8", &skills::c8, &R::c8),
                          F::Text("c9", &skills::c9, &R::c9)};
    }
};

inline DBSkillInfo skills::GetSkillsInfo() const { return store::Table<skills>::ToRecord(*this); }
inline DBSkillInfo& skills::GetSkillsInfo(DBSkillInfo& skillsInfo) const {
    store::Table<skills>::CopyToRecord(*this, skillsInfo);
    return skillsInfo;
}
