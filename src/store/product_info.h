#pragma once
#include <array>
#include <string_view>

#include "store/DBProductInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the dragon catalogue. Read only: there is no copy from a record, since nothing writes the
// catalogue.
struct product_info {
    int productid = 0;
    int catergoryid = 0;
    store::MaybeText product_name;
    int level = 0;
    int elementid = 0;
    int rarity = 0;
    int star = 0;
    int tier = 0;
    int pieces = 0;
    store::MaybeText buy_price;
    store::MaybeText sell_price;
    store::MaybeText levelup_price;
    int sound = 0;
    store::MaybeText description;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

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
        using F = store::Field<product_info, DBProductInfo>;
        using R = DBProductInfo;
        using P = product_info;
        return std::array{F::Int("productid", &P::productid, &R::productid),
                          F::Int("catergoryid", &P::catergoryid, &R::catergoryid),
                          F::Text("product_name", &P::product_name, &R::product_name),
                          F::Int("level", &P::level, &R::level),
                          F::Int("elementid", &P::elementid, &R::elementid),
                          F::Int("rarity", &P::rarity, &R::rarity),
                          F::Int("star", &P::star, &R::star),
                          F::Int("tier", &P::tier, &R::tier),
                          F::Int("pieces", &P::pieces, &R::pieces),
                          F::Text("buy_price", &P::buy_price, &R::buy_price),
                          F::Text("sell_price", &P::sell_price, &R::sell_price),
                          F::Text("levelup_price", &P::levelup_price, &R::levelup_price),
                          F::Int("sound", &P::sound, &R::sound),
                          F::Text("description", &P::description, &R::description),
                          F::Text("c1", &P::c1, &R::adult_time, "adult_time"),
                          F::Text("c2", &P::c2, &R::fusionCreation, "fusionCreation"),
                          F::Text("c3", &P::c3, &R::collect_coins_amount, "collect_coins_amount"),
                          F::Text("c4", &P::c4, &R::collect_coins_time, "collect_coins_time"),
                          // The dump has always printed the weapon under its column's name.
                          F::Text("c5", &P::c5, &R::weapon),
                          F::Text("c6", &P::c6, &R::c6),
                          F::Text("c7", &P::c7, &R::c7),
                          F::Text("c8", &P::c8, &R::c8),
                          F::Text("c9", &P::c9, &R::c9)};
    }
};

inline DBProductInfo product_info::GetDBProductInfo() const { return store::Table<product_info>::ToRecord(*this); }
inline void product_info::GetDBProductInfo(DBProductInfo& productInfo) const {
    store::Table<product_info>::CopyToRecord(*this, productInfo);
}
