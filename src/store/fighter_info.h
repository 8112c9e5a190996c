#pragma once
#include <array>
#include <string_view>

#include "store/DBFighterInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the fighter catalogue. Read only: the game never writes the catalogue, so there is no copy
// from a record into a row.
struct fighter_info {
    int productid = 0;
    store::MaybeText fighter_name;
    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;
    store::MaybeText skills;
    int skill_damage = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int crit_damage = 0;
    int armor_break = 0;
    int control_immune = 0;
    int reduce_damage = 0;
    int holy_damage = 0;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    DBFighterInfo GetFighterInfo() const;
    void GetFighterInfo(DBFighterInfo& fighterInfo) const;

    using Record = DBFighterInfo;
    static constexpr std::string_view tableName = "fighter_info";
    static constexpr store::Order cacheOrder{"productid"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using F = store::Field<fighter_info, DBFighterInfo>;
        using R = fighter_info;
        using D = DBFighterInfo;
        return std::array{F::Int("productid", &R::productid, &D::productid),
                          F::Text("fighter_name", &R::fighter_name, &D::fighter_name),
                          F::Int("power", &R::power, &D::power),
                          F::Int("attack", &R::attack, &D::attack),
                          F::Int("defence", &R::defence, &D::defence),
                          F::Int("health", &R::health, &D::health),
                          F::Int("speed", &R::speed, &D::speed),
                          F::Text("skills", &R::skills, &D::skills),
                          F::Int("skill_damage", &R::skill_damage, &D::skill_damage),
                          F::Int("hit", &R::hit, &D::hit),
                          F::Int("dodge", &R::dodge, &D::dodge),
                          F::Int("crit", &R::crit, &D::crit),
                          F::Int("crit_damage", &R::crit_damage, &D::crit_damage),
                          F::Int("armor_break", &R::armor_break, &D::armor_break),
                          F::Int("control_immune", &R::control_immune, &D::control_immune),
                          F::Int("reduce_damage", &R::reduce_damage, &D::reduce_damage),
                          F::Int("holy_damage", &R::holy_damage, &D::holy_damage),
                          F::Text("c1", &R::c1, &D::c1),
                          F::Text("c2", &R::c2, &D::c2),
                          F::Text("c3", &R::c3, &D::c3),
                          F::Text("c4", &R::c4, &D::c4),
                          F::Text("c5", &R::c5, &D::c5),
                          F::Text("c6", &R::c6, &D::c6),
                          F::Text("c7", &R::c7, &D::c7),
                          F::Text("c8", &R::c8, &D::c8),
                          F::Text("c9", &R::c9, &D::c9)};
    }
};

inline DBFighterInfo fighter_info::GetFighterInfo() const { return store::Table<fighter_info>::ToRecord(*this); }
inline void fighter_info::GetFighterInfo(DBFighterInfo& fighterInfo) const {
    store::Table<fighter_info>::CopyToRecord(*this, fighterInfo);
}
