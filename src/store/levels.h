#pragma once
#include <array>
#include <string_view>

#include "store/Columns.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// The columns of `levels` in column order; the row is its own record (store/Columns.h).
#define HY_COLUMNS_levels(COLUMN, LABELLED)                                                                      \
    COLUMN(Int, levelid, levelid)                                                                                \
    /* experience total at which the level is reached */                                                         \
    COLUMN(Int, experience, experience)                                                                          \
    COLUMN(Int, bonous_Coins, bonous_Coins)                                                                      \
    COLUMN(Int, bonous_bucks, bonous_bucks)                                                                      \
    COLUMN(Int, c1, c1)                                                                                          \
    COLUMN(Int, c2, c2)                                                                                          \
    COLUMN(Int, c3, c3)                                                                                          \
    COLUMN(Int, c4, c4)                                                                                          \
    COLUMN(Int, c5, c5)

// The experience levels of the player profile, in the player file. No record class: the row is read as it is.
struct levels {
    HY_COLUMNS_levels(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    using Record = levels;
    static constexpr std::string_view tableName = "levels";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using HyRow = levels;
        using HyRecord = levels;
        return std::array{HY_COLUMNS_levels(HY_FIELD, HY_FIELD_LABELLED)};
    }
};
