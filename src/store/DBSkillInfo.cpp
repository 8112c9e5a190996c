/*
 * Loads skill rows by key and interprets the two skill texts that refer to them. A kind lists bare
 * ids, as in "4,9", while a fighter's text pairs each id with a level, as in "4-2,9-1". The
 * look-ups split the text at commas, convert the pieces to integers and, where records are wanted,
 * read one row for each id.
 */
#include "store/DBSkillInfo.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "store/DBFighterInfo.h"
#include "store/DBMyFighter.h"
#include "store/BadDatabaseFile.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"
#include "store/skills.h"
#include "store/TextPieces.h"

namespace {

using store::DecimalPiece;
using store::SplitKeepingEmpty;

using Skills = store::Table<skills>;

// The fighter's skill text, or nothing to walk: "0" means no skills, and a fighter without a row has no text.
std::optional<std::string> FighterSkillText(int fighterId) {
    const store::MaybeText text = DBMyFighter::Create(fighterId, true).skills;
    if (!text || *text == "0") return std::nullopt;
    return text;
}

}  // namespace

DBSkillInfo DBSkillInfo::Create() {
    DBSkillInfo info;
    info.init();
    return info;
}

bool DBSkillInfo::init() { return true; }

DBSkillInfo DBSkillInfo::Create(int pk) {
    DBSkillInfo info;
    info.init(pk);
    return info;
}

// Returns true even when no row has the key; a caller can tell only from the fields, where skillid
// stays 0.
bool DBSkillInfo::init(int _pk) {
    Skills::ReadInto(*this, _pk);
    return true;
}

void DBSkillInfo::InsertSkillsInDatabase(skills& _skill) { Skills::Insert(_skill); }

// The row to change comes from the argument; this record's own fields play no part.
void DBSkillInfo::UpdateSkillsInDatabaseByPK(const skills& _skill) const { Skills::Update(_skill); }

void DBSkillInfo::DeleteSkillFromDatabase(int _primaryKey) const { Skills::Delete(_primaryKey); }

std::vector<DBSkillInfo> DBSkillInfo::SkillsForProducts(int _productId) {
    const DBFighterInfo* kind = DBFighterInfo::GetFighterInfo(_productId);
    if (!kind)
        throw store::BadDatabaseFile(store::Connection(store::DatabaseFile::Catalogue).path(),
                                     fmt::format("has no fighter_info row for kind {} nor for the start dragon", _productId));
    // This named copy must outlive the loop, because the pieces are views and the error text needs
    // the whole list.
    const std::string list = kind->skills.value_or(std::string());
    std::vector<DBSkillInfo> found;
    // A repeated id gives a repeated record, and one bad piece abandons the whole list by
    // exception.
    for (std::string_view piece : SplitKeepingEmpty(list, ','))
        found.push_back(Create(DecimalPiece(piece, list, "fighter_info skills")));
    return found;
}

std::vector<DBSkillInfo> DBSkillInfo::UnlockedSkillsOfFighter(int _fighterId) {
    std::vector<DBSkillInfo> found;
    const std::optional<std::string> text = FighterSkillText(_fighterId);
    if (!text) return found;
    for (std::string_view piece : SplitKeepingEmpty(*text, ',')) {
        const std::vector<std::string_view> parts = SplitKeepingEmpty(piece, '-');
        // The empty piece after a trailing comma fails this test and is skipped, as is "4--2",
        // which splits into three parts.
        if (parts.size() != 2) continue;
        DBSkillInfo skill = Create(DecimalPiece(parts[0], *text, "my_fighter skills"));
        // Replaces the unlock_level read from the skill row, so "4-2" yields row 4 carrying 2. An
        // id without a row still gives a record, with skillid 0 and this level.
        skill.unlock_level = DecimalPiece(parts[1], *text, "my_fighter skills");
        found.push_back(std::move(skill));
    }
    return found;
}

// Works from the fighter's text alone and reads no skill row. For skill 9 in "4-2,9-1" it passes
// over the first entry and returns 1.
int DBSkillInfo::SkillLevelOfProduct(int _afid, int _skillid) {
    const std::optional<std::string> text = FighterSkillText(_afid);
    if (!text) return 0;
    for (std::string_view piece : SplitKeepingEmpty(*text, ',')) {
        const std::vector<std::string_view> parts = SplitKeepingEmpty(piece, '-');
        if (parts.size() != 2) continue;
        // Both parts of every entry walked are read, so a damaged entry fails the look-up rather than
        // passing for a skill the fighter lacks.
        const int skill = DecimalPiece(parts[0], *text, "my_fighter skills");
        const int level = DecimalPiece(parts[1], *text, "my_fighter skills");
        if (skill == _skillid) return level;
    }
    return 0;
}
