#pragma once
#include "store/CatalogueCache.h"
#include <vector>

#include "store/Value.h"

// The statistics a fighter gains per level inside one tier of one rarity. Catalogue record; no default
// values (numbers 0, texts absent).
class DBFighterUpdate {
public:
    int fighter_update_id = 0;
    int tier = 0;
    int rarity = 0;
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

    // Fills AllFighterUpdate (by fighter_update_id ascending) when it is empty.
    static void GetAllFighterUpdate();
    // The first cached record with this key, or null.
    static DBFighterUpdate* Create(int _primaryKey);
    // The first cached record of this tier and rarity, or null: unlike the evolve look-up there is no empty
    // stand-in, so a caller must only ask for pairs the catalogue has.
    static DBFighterUpdate* Create(int _tier, int _rarity);

    static store::CatalogueCache<DBFighterUpdate>& AllFighterUpdate;
};
