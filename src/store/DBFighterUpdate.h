#pragma once
#include "store/CatalogueCache.h"
#include <vector>

#include "store/Columns.h"
#include "store/FighterColumns.h"
#include "store/Value.h"

// The columns of `fighter_update` in column order, each with the field it fills in DBFighterUpdate: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_fighter_update(COLUMN, LABELLED)                                                              \
    COLUMN(Int, fighter_update_id, fighter_update_id)                                                            \
    COLUMN(Int, tier, tier)                                                                                      \
    COLUMN(Int, rarity, rarity)                                                                                  \
    HY_FIGHTER_STATISTICS(COLUMN)                                                                                \
    HY_FIGHTER_SPARE_TEXTS(COLUMN)

// The statistics a fighter gains per level inside one tier of one rarity. Catalogue record; no default
// values (numbers 0, texts absent).
class DBFighterUpdate {
public:
    HY_COLUMNS_fighter_update(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Fills AllFighterUpdate (by fighter_update_id ascending) when it is empty.
    static void GetAllFighterUpdate();
    // The first cached record with this key, or null.
    static DBFighterUpdate* Create(int _primaryKey);
    // The first cached record of this tier and rarity, or null: unlike the evolve look-up there is no empty
    // stand-in, so a caller must only ask for pairs the catalogue has.
    static DBFighterUpdate* Create(int _tier, int _rarity);

    static store::CatalogueCache<DBFighterUpdate>& AllFighterUpdate;
};
