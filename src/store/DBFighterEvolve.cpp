/*
 * Looks up evolve tiers by scanning the cached catalogue table for a tier and rarity pair.
 */
#include "store/DBFighterEvolve.h"

#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/fighter_evolve.h"

template class store::Record<DBFighterEvolve, fighter_evolve, store::NewRecord::Absent>;

namespace {
using FighterEvolves = store::Table<fighter_evolve>;
}  // namespace

store::CatalogueCache<DBFighterEvolve>& DBFighterEvolve::allFighterEvolve = FighterEvolves::CacheList();

store::CatalogueCache<DBFighterEvolve>& DBFighterEvolve::GetAllFighterEvolve() { return FighterEvolves::Cache(); }

std::shared_ptr<DBFighterEvolve> DBFighterEvolve::Create(int _tier, int _rarity) {
    DBFighterEvolve* candidate = nullptr;
    // The scan has no early exit: if two rows share tier 1 and rarity 3, the second replaces the
    // first as candidate.
    for (DBFighterEvolve& evolve : GetAllFighterEvolve())
        if (evolve.tier == _tier && evolve.rarity == _rarity) candidate = &evolve;
    // The empty owner makes a non-null pointer that deletes nothing when released.
    if (candidate) return std::shared_ptr<DBFighterEvolve>(std::shared_ptr<void>(), candidate);
    return std::make_shared<DBFighterEvolve>(Create());
}
