#pragma once
#include "store/CatalogueCache.h"
#include <string>
#include <vector>

#include "store/Columns.h"
#include "store/FighterColumns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `fighter_info` in column order, each with the field it fills in DBFighterInfo: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_fighter_info(COLUMN, LABELLED)                                                                \
    COLUMN(Int, productid, productid)                                                                            \
    /* the name a new dragon of this kind gets */                                                                \
    COLUMN(Text, fighter_name, fighter_name)                                                                     \
    HY_FIGHTER_STATISTICS(COLUMN)                                                                                \
    /* skill ids in decimal joined by ","; "0" for none */                                                       \
    COLUMN(Text, skills, skills)                                                                                 \
    /* the kind's elemental value */                                                                             \
    COLUMN(Int, skill_damage, skill_damage)                                                                      \
    COLUMN(Int, hit, hit)                                                                                        \
    COLUMN(Int, dodge, dodge)                                                                                    \
    COLUMN(Int, crit, crit)                                                                                      \
    COLUMN(Int, crit_damage, crit_damage)                                                                        \
    COLUMN(Int, armor_break, armor_break)                                                                        \
    COLUMN(Int, control_immune, control_immune)                                                                  \
    COLUMN(Int, reduce_damage, reduce_damage)                                                                    \
    COLUMN(Int, holy_damage, holy_damage)                                                                        \
    HY_FIGHTER_SPARE_TEXTS(COLUMN)

// The fighting side of one dragon kind, keyed like product_info. Catalogue record: the records live in one
// process-wide cache that fills on first use; callers get the cached objects themselves.
struct fighter_info;

class DBFighterInfo : public store::Record<DBFighterInfo, fighter_info, store::NewRecord::Defaults> {
public:
    HY_COLUMNS_fighter_info(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Create() and Init(): every number 0, every text "0". Create(productid): the kind's row read from the
    // catalogue file itself, not the cache; no row gives numbers 0 and texts absent, and unlike GetFighterInfo
    // there is no fall-back to the start dragon here (store::Record).

    // Every row by productid ascending; the same list on every call.
    static store::CatalogueCache<DBFighterInfo>& GetAllFighterInfo();
    // The cached record of the kind, or of the start dragon when the kind has no row. Null only when the
    // start dragon has no row either (a catalogue that cannot start a game).
    static DBFighterInfo* GetFighterInfo(int _productId);

    std::string ToString() const;

    static store::CatalogueCache<DBFighterInfo>& allFighterInfo;
};

// Made once, in DBFighterInfo.cpp, where the row class is complete.
extern template class store::Record<DBFighterInfo, fighter_info, store::NewRecord::Defaults>;
