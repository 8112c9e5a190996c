#pragma once
#include "store/CatalogueCache.h"
#include <string>
#include <vector>

#include "store/Columns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `product_info` in column order, each with the field it fills in DBProductInfo: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_product_info(COLUMN, LABELLED)                                                                \
    COLUMN(Int, productid, productid)                                                                            \
    COLUMN(Int, catergoryid, catergoryid)                                                                        \
    COLUMN(Text, product_name, product_name)                                                                     \
    COLUMN(Int, level, level)                                                                                    \
    COLUMN(Int, elementid, elementid)                                                                            \
    COLUMN(Int, rarity, rarity)                                                                                  \
    COLUMN(Int, star, star)                                                                                      \
    COLUMN(Int, tier, tier)                                                                                      \
    COLUMN(Int, pieces, pieces)                                                                                  \
    /* cost string paid when the dragon is bought */                                                             \
    COLUMN(Text, buy_price, buy_price)                                                                           \
    COLUMN(Text, sell_price, sell_price)                                                                         \
    COLUMN(Text, levelup_price, levelup_price)                                                                   \
    COLUMN(Int, sound, sound)                                                                                    \
    COLUMN(Text, description, description)                                                                       \
    LABELLED(Text, c1, adult_time, "adult_time")                                                                 \
    LABELLED(Text, c2, fusionCreation, "fusionCreation")                                                         \
    LABELLED(Text, c3, collect_coins_amount, "collect_coins_amount")                                             \
    LABELLED(Text, c4, collect_coins_time, "collect_coins_time")                                                 \
    COLUMN(Text, c5, weapon)                                                                                     \
    COLUMN(Text, c6, c6)                                                                                         \
    COLUMN(Text, c7, c7)                                                                                         \
    COLUMN(Text, c8, c8)                                                                                         \
    COLUMN(Text, c9, c9)

// One dragon species of the catalogue (`product_info` in the catalogue file), as the game holds it. The
// catalogue is never written: records come from the process-wide cache, which holds only the species of
// `level` 1 to 3, in ascending `level`. That order is the one the parenting screen steps through.
struct product_info;

class DBProductInfo : public store::Record<DBProductInfo, product_info, store::NewRecord::Defaults> {
public:
    using Record::Create;
    using Record::Init;
    HY_COLUMNS_product_info(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Create() and Init(): every number 0, every text "0" (store::Record).
    // The catalogue has no read by key: this is a record of zeros and absent texts whatever the key.
    static DBProductInfo Create(int primaryKey);
    bool Init(int primaryKey);

    // The catalogue cache, read on first use; the same list on every call. A catalogue without a species
    // of level 1 to 3 leaves it empty, and the next call reads again.
    static store::CatalogueCache<DBProductInfo>& GetAllProductInfo();
    // The cached record of the species; an id the cache lacks (no such row, or a species outside level 1
    // to 3) gives the start dragon's. Throws store::BadDatabaseFile when the start dragon is not cached either.
    static DBProductInfo& GetProductInfo(int _productId);

    // New lists of the cached records that match, in cache order. The lists are the caller's; the records
    // in them are the cache's own.
    static std::vector<DBProductInfo*> GetElementaLALLProducts(int _elementId, int _level);
    static std::vector<DBProductInfo*> GetStarAllProducts(int _star, int _level);
    static std::vector<DBProductInfo*> GetElementalWithStarALLProducts(int _elementId, int _star, int _level);
    static std::vector<DBProductInfo*> GetRarityAllProducts(int _rarity);

    void showProductInfo() const { Dump(); }
    // The lines showProductInfo writes, for whoever wants to read them with the debug log off.
};

// Made once, in DBProductInfo.cpp, where the row class is complete.
extern template class store::Record<DBProductInfo, product_info, store::NewRecord::Defaults>;
