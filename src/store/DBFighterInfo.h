#pragma once
#include "store/CatalogueCache.h"
#include <string>
#include <vector>

#include "store/Value.h"

// The fighting side of one dragon kind, keyed like product_info. Catalogue record: the records live in one
// process-wide cache that fills on first use; callers get the cached objects themselves.
class DBFighterInfo {
public:
    int productid = 0;
    store::MaybeText fighter_name;  // the name a new dragon of this kind gets
    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;
    store::MaybeText skills;  // skill ids in decimal joined by ","; "0" for none
    int skill_damage = 0;     // the kind's elemental value
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int crit_damage = 0;
    int armor_break = 0;
    int control_immune = 0;
    int reduce_damage = 0;
    int holy_damage = 0;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    // Every number 0, every text "0".
    static DBFighterInfo Create();
    bool Init();
    // The kind's row read from the catalogue file itself, not the cache. No row: numbers 0 and texts absent;
    // unlike GetFighterInfo there is no fall-back to the start dragon here.
    static DBFighterInfo Create(int _primaryKey);
    bool Init(int _primaryKey);
    void SetDefaultValue();

    // Every row by productid ascending; the same list on every call.
    static store::CatalogueCache<DBFighterInfo>& GetAllFighterInfo();
    // The cached record of the kind, or of the start dragon when the kind has no row. Null only when the
    // start dragon has no row either (a catalogue that cannot start a game).
    static DBFighterInfo* GetFighterInfo(int _productId);

    std::string ToString() const;

    static store::CatalogueCache<DBFighterInfo>& allFighterInfo;
};
