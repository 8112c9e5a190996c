#pragma once
#include <array>
#include <string_view>

#include "store/DBProductInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the dragon catalogue. Read only: there is no copy from a record, since nothing writes the
// catalogue.
struct product_info {
    HY_COLUMNS_product_info(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    DBProductInfo GetDBProductInfo() const;
    void GetDBProductInfo(DBProductInfo& productInfo) const;

    using Record = DBProductInfo;
    static constexpr std::string_view tableName = "product_info";
    // The game's catalogue: levels 0 (retired kinds) and 4 and above (kinds not released yet) never reach it.
    // Equal levels keep the table's own order, ascending productid.
    static constexpr std::array<store::Condition, 2> cacheWhere{
        store::Condition{"level", store::Compare::Greater, 0}, store::Condition{"level", store::Compare::Less, 4}};
    static constexpr store::Order cacheOrder{"level"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using HyRow = product_info;
        using HyRecord = DBProductInfo;
        return std::array{HY_COLUMNS_product_info(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline DBProductInfo product_info::GetDBProductInfo() const { return store::Table<product_info>::ToRecord(*this); }
inline void product_info::GetDBProductInfo(DBProductInfo& productInfo) const {
    store::Table<product_info>::CopyToRecord(*this, productInfo);
}
