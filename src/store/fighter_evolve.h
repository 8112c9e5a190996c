#pragma once
#include <array>
#include <string_view>

#include "store/DBFighterEvolve.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the fighter tiers. Read only, like every catalogue table.
struct fighter_evolve {
    int fighter_evolve_id = 0;
    int tier = 0;
    int rarity = 0;
    store::MaybeText evolve_price;
    int level_capacity = 0;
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

    DBFighterEvolve GetFighterEvolve() const;
    void GetFighterEvolve(DBFighterEvolve& fighterEvolve) const;

    using Record = DBFighterEvolve;
    static constexpr std::string_view tableName = "fighter_evolve";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using F = store::Field<fighter_evolve, DBFighterEvolve>;
        using R = fighter_evolve;
        using D = DBFighterEvolve;
        return std::array{F::Int("fighter_evolve_id", &R::fighter_evolve_id, &D::fighter_evolve_id),
                          F::Int("tier", &R::tier, &D::tier),
                          F::Int("rarity", &R::rarity, &D::rarity),
                          F::Text("evolve_price", &R::evolve_price, &D::evolve_price),
                          F::Int("level_capacity", &R::level_capacity, &D::level_capacity),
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

inline DBFighterEvolve fighter_evolve::GetFighterEvolve() const { return store::Table<fighter_evolve>::ToRecord(*this); }
inline void fighter_evolve::GetFighterEvolve(DBFighterEvolve& fighterEvolve) const {
    store::Table<fighter_evolve>::CopyToRecord(*this, fighterEvolve);
}
