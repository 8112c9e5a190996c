#pragma once
#include <string>

#include "store/Columns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `resources` in column order, each with the field it fills in DBResourceInfo: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_resources(COLUMN, LABELLED)                                                                   \
    /* the resource index: 1 coins, 2 foods, 3 bucks, 4 evolve materials */                                      \
    COLUMN(Int, resid, resid)                                                                                    \
    COLUMN(Text, res_name, res_name)                                                                             \
    COLUMN(Text, display_name, display_name)                                                                     \
    COLUMN(Int, amount, amount)                                                                                  \
    /* read by nothing */                                                                                        \
    COLUMN(Int, capacity, capacity)                                                                              \
    /* worth of one unit in hundredths of a buck */                                                              \
    COLUMN(Int, bucks_value, bucks_value)                                                                        \
    LABELLED(Text, c1, challenge_time_info, "challenge_time_info")                                               \
    LABELLED(Text, c2, challenge_time_stamp, "challenge_time_stamp")                                             \
    COLUMN(Text, c3, c3)                                                                                         \
    COLUMN(Text, c4, c4)                                                                                         \
    COLUMN(Text, c5, c5)

// One resource of the player's purse (`resources` in the player file): the amount held and what one unit
// is worth. The rows ship with the player file; the game reads them by key and writes amounts back with
// UpdateDatabase.
struct resources;

class DBResourceInfo : public store::Record<DBResourceInfo, resources, store::NewRecord::Absent> {
public:
    HY_COLUMNS_resources(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Create() and Init(): numbers 0, texts absent; there are no default values to set. Create(resid): the
    // row with that resid; none leaves numbers 0 and texts absent (store::Record).

    // Both write every column but resid and let the database choose the key; the record keeps its resid.
    int InsertIntoDatabase() const;
    void InsertIntoDataBaseByPK() const;
    // Overwrites the row with this resid; none, no change.
    void UpdateDatabase() const { UpdateRow(); }
    void DeleteDatabase(int _primarykey) const { DeleteRow(_primarykey); }

    // Every field in column order joined by ","; absent texts as nothing.
    std::string CsvOfMyValues() const;
};

// Made once, in DBResourceInfo.cpp, where the row class is complete.
extern template class store::Record<DBResourceInfo, resources, store::NewRecord::Absent>;
