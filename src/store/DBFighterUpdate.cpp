/*
 * Finds the per-level gains by primary key or by tier and rarity. Both look-ups hand a predicate
 * to one shared scan over the cached list.
 */
#include "store/DBFighterUpdate.h"

#include "store/Table.h"
#include "store/fighter_update.h"

namespace {

using FighterUpdates = store::Table<fighter_update>;

template <class Matches>
DBFighterUpdate* FirstCached(Matches matches) {
    // Fills the list before the scan; without this call a first look-up could find it still empty
    // and return null.
    DBFighterUpdate::GetAllFighterUpdate();
    // Iterates by reference because the address of the matching element is returned.
    for (DBFighterUpdate& update : FighterUpdates::CacheList())
        if (matches(update)) return &update;
    return nullptr;
}

}  // namespace

store::CatalogueCache<DBFighterUpdate>& DBFighterUpdate::AllFighterUpdate = FighterUpdates::CacheList();

void DBFighterUpdate::GetAllFighterUpdate() { FighterUpdates::Cache(); }

DBFighterUpdate* DBFighterUpdate::Create(int _primaryKey) {
    return FirstCached([&](const DBFighterUpdate& u) { return u.fighter_update_id == _primaryKey; });
}

DBFighterUpdate* DBFighterUpdate::Create(int _tier, int _rarity) {
    return FirstCached([&](const DBFighterUpdate& u) { return u.tier == _tier && u.rarity == _rarity; });
}
