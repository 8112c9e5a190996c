#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/BattleType.h"
#include "store/Value.h"

class DBFighterInfo;

// The fighter side of one owned dragon, or of an opponent the game made: one row of my_fighter in the
// player file. Read by key and written only by explicit insert, update and delete.
class DBMyFighter {
public:
    std::int64_t my_fighterid = 0;
    std::int64_t my_productid = 0;  // the owned dragon's my_product key; 0 for an opponent
    int productid = 0;     // the kind (product_info, fighter_info)
    int battleid = 0;
    store::MaybeText fighter_name;
    int fighter_level = 0;
    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;
    store::MaybeText skills;  // "skillid-level" entries joined by ","; "0" for none
    int energy = 0;
    int ownership = 0;  // OwnerShip
    // Team text: "battleType,inTeam,order" entries joined by ";", e.g. "1,1,2;1094,0,-1" (second in the
    // campaign team, out of the tower team). "0" holds no entry.
    store::MaybeText team_info;
    int winloose_count = 0;
    store::MaybeText equipment;
    int locked = 0;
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
    static DBMyFighter Create();
    bool Init();
    // The row whose my_fighterid (or, with `_isMyFighterId` false, my_productid) is `_primarykey`; with
    // several the last one read wins. No row: numbers 0 and texts absent, no defaults.
    static DBMyFighter Create(std::int64_t _primarykey, bool _isMyFighterId);
    bool Init(std::int64_t _primarykey, bool _isMyFighterId);
    void SetDefaultValue();

    // Writes every column but the key; the key the database assigns goes into my_fighterid.
    void InsertIntoDatabase();
    // Overwrites the row with this my_fighterid; no such row, no change.
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int64_t primaryKey);
    static void DeleteAllDatabase();
    // Deletes every opponent's row, one by one by key; owned fighters stay.
    static void DeleteOpponentDatabase();

    void ShowDBMyFighter() const;
    std::vector<std::string> DumpLines() const;

    // `_strToAdd` joined to a team text with ";" (no separator in front of the first entry).
    static std::string AddInfoString(const std::string& _strInfoString, const std::string& _strToAdd);
    // Rewrite this fighter's entry of that battle type (every one, if there are several) as in the team at
    // `_fighterOrder`, or as out of it; entries that are not three numbers are dropped. The row is updated.
    // An entry whose battle type is not a decimal number (an empty team text, say) throws
    // std::invalid_argument, and then neither the record nor the row changes.
    void AddFighterInTeam(BattleType _battleType, int _fighterOrder);
    void RemoveFighterFromTeam(BattleType _battleType);
    // The order of the first entry of that battle type that is in the team, or -1. Throws
    // std::invalid_argument for a three-part entry that is not three decimal numbers.
    int GetFighterOrder(BattleType _battleType) const;

    // The kind's elemental value; a fighter's level does not change it.
    int GetElementalValue(const DBFighterInfo& fighterInfo) const;
    int GetElementalValue(int level, const DBFighterInfo& fighterInfo) const;

private:
    void RewriteTeamEntry(int battleType, const std::string& entry);
};
