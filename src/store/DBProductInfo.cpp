/*
 * Answers species queries by scanning the one shared catalogue cache, which the first query fills.
 * Look-up by id falls back to the start dragon, while the filters return pointers to the cached
 * records that match. Nothing is copied, so a change made through a result is seen by every later
 * caller.
 */
#include "store/DBProductInfo.h"

#include <stdexcept>

#include "engine/DebugLog.h"
#include "store/BadDatabaseFile.h"
#include "store/StartProduct.h"
#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/product_info.h"

template class store::Record<DBProductInfo, product_info, store::NewRecord::Defaults>;

namespace {

using Products = store::Table<product_info>;

// Gives the first match in cache order, or null, which GetProductInfo uses to move on to its
// fallback.
DBProductInfo* Cached(int productId) {
    for (DBProductInfo& info : DBProductInfo::GetAllProductInfo())
        if (info.productid == productId) return &info;
    return nullptr;
}

// Keeps cache order, so the filters return ascending levels; no match gives an empty list.
template <class Match>
std::vector<DBProductInfo*> CachedWhere(Match match) {
    std::vector<DBProductInfo*> found;
    for (DBProductInfo& info : DBProductInfo::GetAllProductInfo())
        if (match(info)) found.push_back(&info);
    return found;
}

}  // namespace

DBProductInfo DBProductInfo::Create(int primaryKey) {
    DBProductInfo info;
    info.Init(primaryKey);
    return info;
}

// Leaves the fields as they are and reports success, so true does not mean that the species
// exists.
bool DBProductInfo::Init(int primaryKey) {
    (void)primaryKey;
    return true;
}

store::CatalogueCache<DBProductInfo>& DBProductInfo::GetAllProductInfo() {
    return Products::Cache();
}

// The result's productid can differ from the id asked for, so compare the two to notice the
// fallback.
DBProductInfo& DBProductInfo::GetProductInfo(int _productId) {
    if (DBProductInfo* info = Cached(_productId)) return *info;
    const int start = store::StartProduct::Id();
    if (DBProductInfo* info = Cached(start)) return *info;
    // A catalogue without its start dragon cannot start a game: fatal, as a damaged file is.
    throw store::BadDatabaseFile(Products::Db().path(), "has no species " + std::to_string(_productId) +
                                                            " and no start dragon " + std::to_string(start) +
                                                            " of level 1 to 3 in product_info");
}

// The level is an inclusive ceiling: 2 admits species of level 1 and 2.
std::vector<DBProductInfo*> DBProductInfo::GetElementaLALLProducts(int _elementId, int _level) {
    return CachedWhere([&](const DBProductInfo& p) { return p.elementid == _elementId && p.level <= _level; });
}

std::vector<DBProductInfo*> DBProductInfo::GetStarAllProducts(int _star, int _level) {
    return CachedWhere([&](const DBProductInfo& p) { return p.star == _star && p.level <= _level; });
}

std::vector<DBProductInfo*> DBProductInfo::GetElementalWithStarALLProducts(int _elementId, int _star, int _level) {
    return CachedWhere(
        [&](const DBProductInfo& p) { return p.elementid == _elementId && p.star == _star && p.level <= _level; });
}

std::vector<DBProductInfo*> DBProductInfo::GetRarityAllProducts(int _rarity) {
    return CachedWhere([&](const DBProductInfo& p) { return p.rarity == _rarity; });
}
