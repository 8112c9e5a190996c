#pragma once
#include "store/CatalogueCache.h"
#include <memory>
#include <vector>

#include "store/Columns.h"
#include "store/FighterColumns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `fighter_evolve` in column order, each with the field it fills in DBFighterEvolve: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_fighter_evolve(COLUMN, LABELLED)                                                              \
    COLUMN(Int, fighter_evolve_id, fighter_evolve_id)                                                            \
    /* 0 is the tier every dragon starts in */                                                                   \
    COLUMN(Int, tier, tier)                                                                                      \
    /* product_info rarity */                                                                                    \
    COLUMN(Int, rarity, rarity)                                                                                  \
    /* cost string paid to evolve into this tier */                                                              \
    COLUMN(Text, evolve_price, evolve_price)                                                                     \
    /* fighter level the tier reaches, cumulative over the tiers */                                              \
    COLUMN(Int, level_capacity, level_capacity)                                                                  \
    HY_FIGHTER_STATISTICS(COLUMN)                                                                                \
    HY_FIGHTER_SPARE_TEXTS(COLUMN)

// One tier of one rarity: how far a fighter's level reaches in it, what evolving into it costs, and the
// statistics bonus for moving past it. Catalogue record; no default values (numbers 0, texts absent).
struct fighter_evolve;

class DBFighterEvolve : public store::Record<DBFighterEvolve, fighter_evolve, store::NewRecord::Absent> {
public:
    using Record::Create;
    HY_COLUMNS_fighter_evolve(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)
    // Create() and Init(): numbers 0, texts absent. Create(fighter_evolve_id): the row read from the
    // catalogue file itself, not the cache; no row gives numbers 0 and texts absent (store::Record).
    // Every row in the order a plain read of the table returns them; the same list on every call.
    static store::CatalogueCache<DBFighterEvolve>& GetAllFighterEvolve();

    // The last cached record of this tier and rarity in table order. A hit shares the cache's own record
    // (the pointer does not own it: the cache outlives every caller); a miss is an empty record of the
    // caller's own, new on every call and never added to the cache, so a caller that changes it changes
    // nothing anybody else sees.
    static std::shared_ptr<DBFighterEvolve> Create(int _tier, int _rarity);

    static store::CatalogueCache<DBFighterEvolve>& allFighterEvolve;
};

// Made once, in DBFighterEvolve.cpp, where the row class is complete.
extern template class store::Record<DBFighterEvolve, fighter_evolve, store::NewRecord::Absent>;
