/*
 * Loads, deletes and edits fighter rows, mainly the team text that records a fighter's place for
 * each battle type. Joining or leaving a team builds a three-part entry, and RewriteTeamEntry
 * merges it into the text and updates the row. GetFighterOrder reads the same format back.
 */
#include "store/DBMyFighter.h"

#include <string_view>

#include "engine/DebugLog.h"
#include "store/DBFighterInfo.h"
#include "store/OwnerShip.h"
#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/my_fighter.h"
#include "store/TextPieces.h"

template class store::Record<DBMyFighter, my_fighter, store::NewRecord::Defaults>;

namespace {

using store::SplitKeepingEmpty;

using MyFighters = store::Table<my_fighter>;

int TeamNumber(std::string_view part, std::string_view teamText) {
    return store::DecimalPiece(part, teamText, "team_info");
}

}  // namespace

DBMyFighter DBMyFighter::Create(std::int64_t _primarykey, bool _isMyFighterId) {
    DBMyFighter fighter;
    fighter.Init(_primarykey, _isMyFighterId);
    return fighter;
}

bool DBMyFighter::Init(std::int64_t _primarykey, bool _isMyFighterId) {
    MyFighters::ReadInto(*this, _isMyFighterId ? "my_fighterid" : "my_productid", _primarykey);
    return true;
}

void DBMyFighter::DeleteOpponentDatabase() {
    const int opponent = static_cast<int>(OwnerShip::opponent);
    // One transaction spans all the deletes, and Commit is reached only after every one has
    // returned without throwing.
    store::Transaction change(MyFighters::Db());
    for (const my_fighter& row : MyFighters::Select({{"ownership", store::Compare::Equal, opponent}}))
        MyFighters::Delete(row.my_fighterid);
    change.Commit();
}

std::string DBMyFighter::AddInfoString(const std::string& _strInfoString, const std::string& _strToAdd) {
    if (_strInfoString.empty()) return _strToAdd;
    return _strInfoString + ";" + _strToAdd;
}

void DBMyFighter::AddFighterInTeam(BattleType _battleType, int _fighterOrder) {
    const int type = static_cast<int>(_battleType);
    // For TowerOblivion and order 2 this gives "1094,1,2".
    RewriteTeamEntry(type, std::to_string(type) + ",1," + std::to_string(_fighterOrder));
}

void DBMyFighter::RemoveFighterFromTeam(BattleType _battleType) {
    const int type = static_cast<int>(_battleType);
    // The 0 flag is what takes the fighter out: GetFighterOrder skips such an entry without using
    // its -1.
    RewriteTeamEntry(type, std::to_string(type) + ",0,-1");
}

// Rebuilds the text piece by piece. With "1,1,2;1094,0,-1" and the entry "1,1,3", the first piece
// is replaced and the second copied, giving "1,1,3;1094,0,-1".
void DBMyFighter::RewriteTeamEntry(int battleType, const std::string& entry) {
    // The pieces below are views into this local copy, so it must outlive the loop.
    const std::string text = team_info.value_or(std::string());
    std::string result;
    bool found = false;
    for (std::string_view piece : SplitKeepingEmpty(text, ';')) {
        const std::vector<std::string_view> parts = SplitKeepingEmpty(piece, ',');
        // The battle type is read before the shape is checked: a piece that does not even start with a
        // number stops the whole rewrite, while a short one that does is only dropped.
        const int pieceType = TeamNumber(parts.front(), text);
        if (parts.size() != 3) continue;
        if (pieceType == battleType) {
            result = AddInfoString(result, entry);
            found = true;
        } else {
            result = AddInfoString(result, std::string(piece));
        }
    }
    // A battle type not listed yet goes at the end. The default text "0" has one part and is
    // dropped, so the new entry becomes the whole text.
    if (!found) result = AddInfoString(result, entry);
    // Assigned only after the loop, so a number that fails to parse leaves the record as it was.
    team_info = result;
    UpdateDatabase();
}

int DBMyFighter::GetFighterOrder(BattleType _battleType) const {
    const std::string text = team_info.value_or(std::string());
    for (std::string_view piece : SplitKeepingEmpty(text, ';')) {
        const std::vector<std::string_view> parts = SplitKeepingEmpty(piece, ',');
        // The shape is tested before any number is read, unlike in the rewrite, so an empty text
        // yields -1 here instead of an exception.
        if (parts.size() != 3) continue;
        const int type = TeamNumber(parts[0], text);
        // All three parts are parsed before the type is compared, so a malformed entry of another
        // battle type also throws if it comes before the match.
        const int inTeam = TeamNumber(parts[1], text);
        const int order = TeamNumber(parts[2], text);
        if (type == static_cast<int>(_battleType) && inTeam == 1) return order;
    }
    return -1;
}

int DBMyFighter::GetElementalValue(const DBFighterInfo& fighterInfo) const { return fighterInfo.skill_damage; }

int DBMyFighter::GetElementalValue(int level, const DBFighterInfo& fighterInfo) const {
    (void)level;
    return fighterInfo.skill_damage;
}
