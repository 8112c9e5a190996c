#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/BattleType.h"
#include "store/Columns.h"
#include "store/FighterColumns.h"
#include "store/Record.h"
#include "store/Value.h"

class DBFighterInfo;

// The columns of `my_fighter` in column order, each with the field it fills in DBMyFighter: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_my_fighter(COLUMN, LABELLED)                                                                  \
    COLUMN(Wide, my_fighterid, my_fighterid)                                                                     \
    /* the owned dragon's my_product key; 0 for an opponent */                                                   \
    COLUMN(Wide, my_productid, my_productid)                                                                     \
    /* the kind (product_info, fighter_info) */                                                                  \
    COLUMN(Int, productid, productid)                                                                            \
    COLUMN(Int, battleid, battleid)                                                                              \
    COLUMN(Text, fighter_name, fighter_name)                                                                     \
    COLUMN(Int, fighter_level, fighter_level)                                                                    \
    HY_FIGHTER_STATISTICS(COLUMN)                                                                                \
    /* "skillid-level" entries joined by ","; "0" for none */                                                    \
    COLUMN(Text, skills, skills)                                                                                 \
    COLUMN(Int, energy, energy)                                                                                  \
    /* OwnerShip */                                                                                              \
    COLUMN(Int, ownership, ownership)                                                                            \
    /* Team text: "battleType,inTeam,order" entries joined by ";", e.g. "1,1,2;1094,0,-1" (second in the */      \
    /* campaign team, out of the tower team). "0" holds no entry. */                                             \
    COLUMN(Text, team_info, team_info)                                                                           \
    COLUMN(Int, winloose_count, winloose_count)                                                                  \
    COLUMN(Text, equipment, equipment)                                                                           \
    COLUMN(Int, locked, locked)                                                                                  \
    HY_FIGHTER_SPARE_TEXTS(COLUMN)

// The fighter side of one owned dragon, or of an opponent the game made: one row of my_fighter in the
// player file. Read by key and written only by explicit insert, update and delete.
struct my_fighter;

class DBMyFighter : public store::Record<DBMyFighter, my_fighter, store::NewRecord::Defaults> {
public:
    using Record::Create;
    using Record::Init;
    HY_COLUMNS_my_fighter(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Create() and Init(): every number 0, every text "0" (store::Record).
    // The row whose my_fighterid (or, with `_isMyFighterId` false, my_productid) is `_primarykey`; with
    // several the last one read wins. No row: numbers 0 and texts absent, no defaults.
    static DBMyFighter Create(std::int64_t _primarykey, bool _isMyFighterId);
    bool Init(std::int64_t _primarykey, bool _isMyFighterId);

    // Writes every column but the key; the key the database assigns goes into my_fighterid.
    void InsertIntoDatabase() { my_fighterid = InsertRow(); }
    // Overwrites the row with this my_fighterid; no such row, no change.
    void UpdateDatabase() const { UpdateRow(); }
    static void DeleteDatabase(std::int64_t primaryKey) { DeleteRow(primaryKey); }
    static void DeleteAllDatabase() { DeleteAllRows(); }
    // Deletes every opponent's row, one by one by key; owned fighters stay.
    static void DeleteOpponentDatabase();

    // The dump; DumpLines() gives its lines.
    void ShowDBMyFighter() const { Dump(); }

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

// Made once, in DBMyFighter.cpp, where the row class is complete.
extern template class store::Record<DBMyFighter, my_fighter, store::NewRecord::Defaults>;
