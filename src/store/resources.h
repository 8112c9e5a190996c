/*
 * Links a resources row with its DBResourceInfo in both directions. Create and Init fill a row
 * from a record, and the GetDBResourceInfo overloads fill a record from a row; store::Table does
 * the copying in each case.
 */
#pragma once
#include <array>
#include <string_view>

#include "store/DBResourceInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the player's resources.
struct resources {
    HY_COLUMNS_resources(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    static resources Create(const DBResourceInfo& dBResourceInfo);
    void Init(const DBResourceInfo& dBResourceInfo);
    DBResourceInfo GetDBResourceInfo() const;
    // Writes into the caller's record and returns nothing; the overload above makes a new record
    // instead.
    void GetDBResourceInfo(DBResourceInfo& resourceInfo) const;

    using Record = DBResourceInfo;
    static constexpr std::string_view tableName = "resources";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using HyRow = resources;
        using HyRecord = DBResourceInfo;
        return std::array{HY_COLUMNS_resources(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline resources resources::Create(const DBResourceInfo& dBResourceInfo) {
    resources row;
    // Init does the whole copy, so a row made here and one passed to Init directly are filled by
    // the same code.
    row.Init(dBResourceInfo);
    return row;
}
inline void resources::Init(const DBResourceInfo& dBResourceInfo) {
    store::Table<resources>::CopyFromRecord(dBResourceInfo, *this);
}
inline DBResourceInfo resources::GetDBResourceInfo() const { return store::Table<resources>::ToRecord(*this); }
inline void resources::GetDBResourceInfo(DBResourceInfo& resourceInfo) const {
    store::Table<resources>::CopyToRecord(*this, resourceInfo);
}
