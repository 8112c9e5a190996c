#pragma once
#include "store/CatalogueCache.h"
#include <string>
#include <vector>

#include "store/Value.h"

// One dragon species of the catalogue (`product_info` in the catalogue file), as the game holds it. The
// catalogue is never written: records come from the process-wide cache, which holds only the species of
// `level` 1 to 3, in ascending `level`. That order is the one the parenting screen steps through.
class DBProductInfo {
public:
    int productid = 0;
    int catergoryid = 0;
    store::MaybeText product_name;
    int level = 0;
    int elementid = 0;
    int rarity = 0;
    int star = 0;
    int tier = 0;
    int pieces = 0;
    store::MaybeText buy_price;  // cost string paid when the dragon is bought
    store::MaybeText sell_price;
    store::MaybeText levelup_price;
    int sound = 0;
    store::MaybeText description;
    store::MaybeText adult_time;            // c1
    store::MaybeText fusionCreation;        // c2
    store::MaybeText collect_coins_amount;  // c3
    store::MaybeText collect_coins_time;    // c4
    store::MaybeText weapon;                // c5
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    // Every number 0, every text "0".
    static DBProductInfo Create();
    bool Init();
    // The catalogue has no read by key: this is a record of zeros and absent texts whatever the key.
    static DBProductInfo Create(int primaryKey);
    bool Init(int primaryKey);
    void SetDefaultValue();

    // The catalogue cache, read on first use; the same list on every call. A catalogue without a species
    // of level 1 to 3 leaves it empty, and the next call reads again.
    static store::CatalogueCache<DBProductInfo>& GetAllProductInfo();
    // The cached record of the species; an id the cache lacks (no such row, or a species outside level 1
    // to 3) gives the start dragon's. Throws std::out_of_range when the start dragon is not cached either.
    static DBProductInfo& GetProductInfo(int _productId);

    // New lists of the cached records that match, in cache order. The lists are the caller's; the records
    // in them are the cache's own.
    static std::vector<DBProductInfo*> GetElementaLALLProducts(int _elementId, int _level);
    static std::vector<DBProductInfo*> GetStarAllProducts(int _star, int _level);
    static std::vector<DBProductInfo*> GetElementalWithStarALLProducts(int _elementId, int _star, int _level);
    static std::vector<DBProductInfo*> GetRarityAllProducts(int _rarity);

    void showProductInfo() const;
    // The lines showProductInfo writes, for whoever wants to read them with the debug log off.
    std::vector<std::string> DumpLines() const;
};
