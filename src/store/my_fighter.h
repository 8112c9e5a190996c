/*
 * Carries a fighter between its my_fighter row and a DBMyFighter, in both directions. Create and
 * Init go from record to row, the two GetMyFighter overloads from row to record, and all of them
 * end in store::Table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "store/DBMyFighter.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the player's fighters.
struct my_fighter {
    HY_COLUMNS_my_fighter(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    static my_fighter Create(const DBMyFighter& myFighter);
    // Works on a row that already exists, so a row can be filled again from another record.
    void Init(const DBMyFighter& myFighter);
    DBMyFighter GetMyFighter() const;
    void GetMyFighter(DBMyFighter& myFighter) const;

    using Record = DBMyFighter;
    static constexpr std::string_view tableName = "my_fighter";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using HyRow = my_fighter;
        using HyRecord = DBMyFighter;
        return std::array{HY_COLUMNS_my_fighter(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

// Builds a default row and leaves the copying to Init, so a change to how rows are filled belongs
// there.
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
