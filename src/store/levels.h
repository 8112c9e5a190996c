#pragma once
#include <array>
#include <string_view>

#include "store/DatabaseFile.h"
#include "store/Table.h"

// The experience levels of the player profile, in the player file. No record class: the row is read as it is.
struct levels {
    int levelid = 0;
    int experience = 0;  // experience total at which the level is reached
    int bonous_Coins = 0;
    int bonous_bucks = 0;
    int c1 = 0;
    int c2 = 0;
    int c3 = 0;
    int c4 = 0;
    int c5 = 0;

    using Record = levels;
    static constexpr std::string_view tableName = "levels";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using F = store::Field<levels, levels>;
        return std::array{F::Int("levelid", &levels::levelid),         F::Int("experience", &levels::experience),
                          F::Int("bonous_Coins", &levels::bonous_Coins), F::Int("bonous_bucks", &levels::bonous_bucks),
                          F::Int("c1", &levels::c1),                   F::Int("c2", &levels::c2),
                          F::Int("c3", &levels::c3),                   F::Int("c4", &levels::c4),
                          F::Int("c5", &levels::c5)};
    }
};
