#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "store/DBMyFighter.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the player's fighters.
struct my_fighter {
    std::int64_t my_fighterid = 0;
    std::int64_t my_productid = 0;
    int productid = 0;
    int battleid = 0;
    store::MaybeText fighter_name;
    int fighter_level = 0;
    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;
    store::MaybeText skills;
    int energy = 0;
    int ownership = 0;
    store::MaybeText team_info;
    int winloose_count = 0;
    store::MaybeText equipment;
    int locked = 0;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    static my_fighter Create(const DBMyFighter& myFighter);
    void Init(const DBMyFighter& myFighter);
    DBMyFighter GetMyFighter() const;
    void GetMyFighter(DBMyFighter& myFighter) const;

    using Record = DBMyFighter;
    static constexpr std::string_view tableName = "my_fighter";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using F = store::Field<my_fighter, DBMyFighter>;
        using R = my_fighter;
        using D = DBMyFighter;
        return std::array{F::Int("my_fighterid", &R::my_fighterid, &D::my_fighterid),
                          F::Int("my_productid", &R::my_productid, &D::my_productid),
                          F::Int("productid", &R::productid, &D::productid),
                          F::Int("battleid", &R::battleid, &D::battleid),
                          F::Text("fighter_name", &R::fighter_name, &D::fighter_name),
                          F::Int("fighter_level", &R::fighter_level, &D::fighter_level),
                          F::Int("power", &R::power, &D::power),
                          F::Int("attack", &R::attack, &D::attack),
                          F::Int("defence", &R::defence, &D::defence),
                          F::Int("health", &R::health, &D::health),
                          F::Int("speed", &R::speed, &D::speed),
                          F::Text("skills", &R::skills, &D::skills),
                          F::Int("energy", &R::energy, &D::energy),
                          F::Int("ownership", &R::ownership, &D::ownership),
                          F::Text("team_info", &R::team_info, &D::team_info),
                          F::Int("winloose_count", &R::winloose_count, &D::winloose_count),
                          F::Text("equipment", &R::equipment, &D::equipment),
                          F::Int("locked", &R::locked, &D::locked),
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

inline my_fighter my_fighter::Create(const DBMyFighter& myFighter) {
    my_fighter row;
    row.Init(myFighter);
    return row;
}
inline void my_fighter::Init(const DBMyFighter& myFighter) { store::Table<my_fighter>::CopyFromRecord(myFighter, *this); }
inline DBMyFighter my_fighter::GetMyFighter() const { return store::Table<my_fighter>::ToRecord(*this); }
inline void my_fighter::GetMyFighter(DBMyFighter& myFighter) const {
    store::Table<my_fighter>::CopyToRecord(*this, myFighter);
}
