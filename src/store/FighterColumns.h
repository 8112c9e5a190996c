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
