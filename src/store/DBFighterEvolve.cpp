#include "store/DBFighterEvolve.h"

#include "store/Table.h"
#include "store/fighter_evolve.h"

namespace {
using FighterEvolves = store::Table<fighter_evolve>;
}  // namespace

store::CatalogueCache<DBFighterEvolve>& DBFighterEvolve::allFighterEvolve = FighterEvolves::CacheList();

DBFighterEvolve DBFighterEvolve::Create() {
    DBFighterEvolve evolve;
    evolve.Init();
    return evolve;
}

bool DBFighterEvolve::Init() { return true; }

DBFighterEvolve DBFighterEvolve::Create(int _primaryKey) {
    DBFighterEvolve evolve;
    evolve.Init(_primaryKey);
    return evolve;
}

bool DBFighterEvolve::Init(int primaryKey) {
    FighterEvolves::ReadInto(*this, primaryKey);
    return true;
}

store::CatalogueCache<DBFighterEvolve>& DBFighterEvolve::GetAllFighterEvolve() { return FighterEvolves::Cache(); }

std::shared_ptr<DBFighterEvolve> DBFighterEvolve::Create(int _tier, int _rarity) {
    DBFighterEvolve* candidate = nullptr;
    for (DBFighterEvolve& evolve : GetAllFighterEvolve())
        if (evolve.tier == _tier && evolve.rarity == _rarity) candidate = &evolve;
    if (candidate) return std::shared_ptr<DBFighterEvolve>(std::shared_ptr<void>(), candidate);
    return std::make_shared<DBFighterEvolve>(Create());
}
