/*
 * Holds one fighter_update row, states the order in which its rows are cached, and copies a row
 * out as a DBFighterUpdate through store::Table.
 */
#pragma once
#include <array>
#include <string_view>

#include "store/DBFighterUpdate.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the per-level growth of fighters. Read only, like every catalogue table.
struct fighter_update {
    HY_COLUMNS_fighter_update(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    DBFighterUpdate GetFighterUpdate() const;
    void GetFighterUpdate(DBFighterUpdate& fighterupdate) const;

    using Record = DBFighterUpdate;
    static constexpr std::string_view tableName = "fighter_update";
    // Cached rows go by this column and not by the order the table happens to give.
    static constexpr store::Order cacheOrder{"fighter_update_id"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using HyRow = fighter_update;
        using HyRecord = DBFighterUpdate;
        // The array's length and element type are deduced from the entries, so there is no count
        // to keep in step, but all entries must have one type.
        return std::array{HY_COLUMNS_fighter_update(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline DBFighterUpdate fighter_update::GetFighterUpdate() const { return store::Table<fighter_update>::ToRecord(*this); }
inline void fighter_update::GetFighterUpdate(DBFighterUpdate& fighterupdate) const {
    store::Table<fighter_update>::CopyToRecord(*this, fighterupdate);
}
