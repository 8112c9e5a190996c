/*
 * Converts between a my_product row and a DBMyProduct, both ways, through store::Table. One column
 * list gives the row its members and Fields its entries, so neither is written out by hand.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "store/DBMyProduct.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the player's owned dragons.
struct my_product {
    HY_COLUMNS_my_product(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    static my_product Create(const DBMyProduct& myProduct);
    void Init(const DBMyProduct& myProduct);
    DBMyProduct GetMyProduct() const;
    void GetMyProduct(DBMyProduct& myProduct) const;

    using Record = DBMyProduct;
    static constexpr std::string_view tableName = "my_product";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using HyRow = my_product;
        using HyRecord = DBMyProduct;
        return std::array{HY_COLUMNS_my_product(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

// The row is returned by value and belongs to the caller; changing it later does not touch the
// record it came from.
inline my_product my_product::Create(const DBMyProduct& myProduct) {
    my_product row;
    row.Init(myProduct);
    return row;
}
// The source comes first in both Table copies: the record here, the row in CopyToRecord below.
// Swapping the arguments would reverse the meaning.
inline void my_product::Init(const DBMyProduct& myProduct) {
    store::Table<my_product>::CopyFromRecord(myProduct, *this);
}
inline DBMyProduct my_product::GetMyProduct() const { return store::Table<my_product>::ToRecord(*this); }
inline void my_product::GetMyProduct(DBMyProduct& myProduct) const {
    store::Table<my_product>::CopyToRecord(*this, myProduct);
}
