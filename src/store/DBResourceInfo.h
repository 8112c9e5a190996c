#pragma once
#include <string>

#include "store/Value.h"

// One resource of the player's purse (`resources` in the player file): the amount held and what one unit
// is worth. The rows ship with the player file; the game reads them by key and writes amounts back with
// UpdateDatabase.
class DBResourceInfo {
public:
    int resid = 0;  // the resource index: 1 coins, 2 foods, 3 bucks, 4 evolve materials
    store::MaybeText res_name;
    store::MaybeText display_name;
    int amount = 0;
    int capacity = 0;     // read by nothing
    int bucks_value = 0;  // worth of one unit in hundredths of a buck
    store::MaybeText challenge_time_info;   // column c1
    store::MaybeText challenge_time_stamp;  // column c2
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;

    // Numbers 0, texts absent; there are no default values to set.
    static DBResourceInfo Create();
    bool Init();
    // The row with that resid; none leaves numbers 0 and texts absent.
    static DBResourceInfo Create(int _primaryKey);
    bool Init(int primaryKey);

    // Both write every column but resid and let the database choose the key; the record keeps its resid.
    int InsertIntoDatabase() const;
    void InsertIntoDataBaseByPK() const;
    // Overwrites the row with this resid; none, no change.
    void UpdateDatabase() const;
    void DeleteDatabase(int _primarykey) const;

    // Every field in column order joined by ","; absent texts as nothing.
    std::string CsvOfMyValues() const;
};
