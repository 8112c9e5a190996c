#pragma once
// A table's columns are listed once, in the record class's header, as a macro of entries
//     COLUMN(kind, column, field)             the dump labels the field by its column's name
//     LABELLED(kind, column, field, "label")  the dump labels it otherwise (a spare column's meaning)
// with kind Int (a 32-bit integer), Wide (a 64-bit key, or a column holding one) or Text (a text that may be
// NULL). The row class, the record class and the table's description are all made from that one list:
//     struct my_product { HY_COLUMNS_my_product(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED) ... };
//     class DBMyProduct { HY_COLUMNS_my_product(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED) ... };
//     Fields(): using HyRow = my_product; using HyRecord = DBMyProduct;
//               return std::array{HY_COLUMNS_my_product(HY_FIELD, HY_FIELD_LABELLED)};
#include <cstdint>

#include "store/Value.h"

namespace store {
using IntColumn = int;
using WideColumn = std::int64_t;
using TextColumn = MaybeText;
}  // namespace store

#define HY_ROW_COLUMN(kind, column, field) ::store::kind##Column column{};
#define HY_ROW_COLUMN_LABELLED(kind, column, field, label) ::store::kind##Column column{};
#define HY_RECORD_FIELD(kind, column, field) ::store::kind##Column field{};
#define HY_RECORD_FIELD_LABELLED(kind, column, field, label) ::store::kind##Column field{};
#define HY_FIELD(kind, column, field) ::store::Field<HyRow, HyRecord>::Of(#column, &HyRow::column, &HyRecord::field),
#define HY_FIELD_LABELLED(kind, column, field, label) \
    ::store::Field<HyRow, HyRecord>::Of(#column, &HyRow::column, &HyRecord::field, label),
