#pragma once
#include "store/CatalogueCache.h"
#include <memory>
#include <vector>

#include "store/Value.h"

// One tier of one rarity: how far a fighter's level reaches in it, what evolving into it costs, and the
// statistics bonus for moving past it. Catalogue record; no default values (numbers 0, texts absent).
class DBFighterEvolve {
public:
    int fighter_evolve_id = 0;
    int tier = 0;    // 0 is the tier every dragon starts in
    int rarity = 0;  // product_info rarity
    store::MaybeText evolve_price;  // cost string paid to evolve into this tier
    int level_capacity = 0;         // fighter level the tier reaches, cumulative over the tiers
    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    static DBFighterEvolve Create();
    bool Init();
    // The row read from the catalogue file itself, not the cache; no row gives numbers 0 and texts absent.
    static DBFighterEvolve Create(int _primaryKey);
    bool Init(int primaryKey);

    // Every row in the order a plain read of the table returns them; the same list on every call.
    static store::CatalogueCache<DBFighterEvolve>& GetAllFighterEvolve();

    // The last cached record of this tier and rarity in table order. A hit shares the cache's own record
    // (the pointer does not own it: the cache outlives every caller); a miss is an empty record of the
    // caller's own, new on every call and never added to the cache, so a caller that changes it changes
    // nothing anybody else sees.
    static std::shared_ptr<DBFighterEvolve> Create(int _tier, int _rarity);

    static store::CatalogueCache<DBFighterEvolve>& allFighterEvolve;
};
