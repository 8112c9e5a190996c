#pragma once
#include <array>
#include <string_view>

#include "store/DBFighterInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the fighter catalogue. Read only: the game never writes the catalogue, so there is no copy
// from a record into a row.
struct fighter_info {
    HY_COLUMNS_fighter_info(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    DBFighterInfo GetFighterInfo() const;
    void GetFighterInfo(DBFighterInfo& fighterInfo) const;

    using Record = DBFighterInfo;
    static constexpr std::string_view tableName = "fighter_info";
    static constexpr store::Order cacheOrder{"productid"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using HyRow = fighter_info;
        using HyRecord = DBFighterInfo;
        return std::array{HY_COLUMNS_fighter_info(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline DBFighterInfo fighter_info::GetFighterInfo() const { return store::Table<fighter_info>::ToRecord(*this); }
inline void fighter_info::GetFighterInfo(DBFighterInfo& fighterInfo) const {
    store::Table<fighter_info>::CopyToRecord(*this, fighterInfo);
}
