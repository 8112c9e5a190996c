#pragma once
#include <array>
#include <string_view>

#include "store/DBFighterUpdate.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the per-level growth of fighters. Read only, like every catalogue table.
struct fighter_update {
    int fighter_update_id = 0;
    int tier = 0;
    int rarity = 0;
    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    DBFighterUpdate GetFighterUpdate() const;
    void GetFighterUpdate(DBFighterUpdate& fighterupdate) const;

    using Record = DBFighterUpdate;
    static constexpr std::string_view tableName = "fighter_update";
    static constexpr store::Order cacheOrder{"fighter_update_id"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using F = store::Field<fighter_update, DBFighterUpdate>;
        using R = fighter_update;
        using D = DBFighterUpdate;
        return std::array{F::Int("fighter_update_id", &R::fighter_update_id, &D::fighter_update_id),
                          F::Int("tier", &R::tier, &D::tier),
                          F::Int("rarity", &R::rarity, &D::rarity),
                          F::Int("power", &R::power, &D::power),
                          F::Int("attack", &R::attack, &D::attack),
                          F::Int("defence", &R::defence, &D::defence),
                          F::Int("health", &R::health, &D::health),
                          F::Int("speed", &R::speed, &D::speed),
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

inline DBFighterUpdate fighter_update::GetFighterUpdate() const { return store::Table<fighter_update>::ToRecord(*this); }
inline void fighter_update::GetFighterUpdate(DBFighterUpdate& fighterupdate) const {
    store::Table<fighter_update>::CopyToRecord(*this, fighterupdate);
}
