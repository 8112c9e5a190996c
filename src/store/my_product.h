#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "store/DBMyProduct.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the player's owned dragons.
struct my_product {
    std::int64_t my_productid = 0;
    int productid = 0;
    int screenid = 0;
    store::MaybeText my_name;
    int time_stamp = 0;
    int my_level = 0;
    int my_tier = 0;
    int my_pieces = 0;
    store::MaybeText cost;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    static my_product Create(const DBMyProduct& myProduct);
    void Init(const DBMyProduct& myProduct);
    DBMyProduct GetMyProduct() const;
    void GetMyProduct(DBMyProduct& myProduct) const;

    using Record = DBMyProduct;
    static constexpr std::string_view tableName = "my_product";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using F = store::Field<my_product, DBMyProduct>;
        using R = DBMyProduct;
        using P = my_product;
        // The dump prints the slot text under its meaning and the month and care values under their
        // columns' names.
        return std::array{F::Int("my_productid", &P::my_productid, &R::my_productid),
                          F::Int("productid", &P::productid, &R::productid),
                          F::Int("screenid", &P::screenid, &R::screenid),
                          F::Text("my_name", &P::my_name, &R::my_name),
                          F::Int("time_stamp", &P::time_stamp, &R::time_stamp),
                          F::Int("my_level", &P::my_level, &R::my_level),
                          F::Int("my_tier", &P::my_tier, &R::my_tier),
                          F::Int("my_pieces", &P::my_pieces, &R::my_pieces),
                          F::Text("cost", &P::cost, &R::cost),
                          F::Text("c1", &P::c1, &R::slot_info, "slot_info"),
                          F::Text("c2", &P::c2, &R::startingMonth),
                          F::Text("c3", &P::c3, &R::emotions),
                          F::Text("c4", &P::c4, &R::c4),
                          F::Text("c5", &P::c5, &R::c5),
                          F::Text("c6", &P::c6, &R::c6),
                          F::Text("c7", &P::c7, &R::c7),
                          F::Text("c8", &P::c8, &R::c8),
                          F::Text("c9", &P::c9, &R::c9)};
    }
};

inline my_product my_product::Create(const DBMyProduct& myProduct) {
    my_product row;
    row.Init(myProduct);
    return row;
}
inline void my_product::Init(const DBMyProduct& myProduct) {
    store::Table<my_product>::CopyFromRecord(myProduct, *this);
}
inline DBMyProduct my_product::GetMyProduct() const { return store::Table<my_product>::ToRecord(*this); }
inline void my_product::GetMyProduct(DBMyProduct& myProduct) const {
    store::Table<my_product>::CopyToRecord(*this, myProduct);
}
