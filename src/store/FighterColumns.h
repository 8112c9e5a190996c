#pragma once
// The five statistics every fighter table carries side by side, in this order: the kind's base values
// (fighter_info), the owned fighter's own (my_fighter), and the bonuses per tier (fighter_evolve) and per
// level (fighter_update). An entry of a table's column list (store/Columns.h) stands for these five columns.
#define HY_FIGHTER_STATISTICS(COLUMN)                                                                            \
    COLUMN(Int, power, power)                                                                                    \
    COLUMN(Int, attack, attack)                                                                                  \
    COLUMN(Int, defence, defence)                                                                                \
    COLUMN(Int, health, health)                                                                                  \
    COLUMN(Int, speed, speed)

// The nine spare text columns that close each fighter table, unused by the game.
#define HY_FIGHTER_SPARE_TEXTS(COLUMN)                                                                           \
    COLUMN(Text, c1, c1)              \
    COLUMN(Text, c2, c2)              \
    COLUMN(Text, c3, c3)              \
    COLUMN(Text, c4, c4)              \
    COLUMN(Text, c5, c5)              \
    COLUMN(Text, c6, c6)              \
    COLUMN(Text, c7, c7)              \
    COLUMN(Text, c8, c8)              \
    COLUMN(Text, c9, c9)
