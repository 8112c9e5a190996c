#include "startup/DBUserInfo.h"

#include <algorithm>
#include <optional>

#include "engine/DebugLog.h"
#include "engine/ProcessState.h"
#include "model/ResourceIndex.h"
#include "model/ResourcesData.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/levels.h"
#include "startup/users.h"

template class store::Record<DBUserInfo, users, store::NewRecord::Absent>;

namespace {

using Users = store::Table<users>;
using Levels = store::Table<levels>;

engine::ResetHook resetAddResource([] { DBUserInfo::AddResource() = nullptr; });

std::optional<levels> LevelRow(int levelid) {
    std::vector<levels> rows = Levels::Select({{"levelid", store::Compare::Equal, levelid}});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

std::function<void(int, int, bool)>& DBUserInfo::AddResource() {
    static std::function<void(int, int, bool)> addResource;
    return addResource;
}

bool DBUserInfo::Init(std::int64_t primarykey) {
    Users::ReadInto(*this, primarykey);
    SetExpCurrentAndRemain();
    return true;
}

void DBUserInfo::UpdateDatabase(bool isScorebarUpdate) {
    (void)isScorebarUpdate;
    Users::UpdateRecord(*this);
    SetExpCurrentAndRemain();
}

// The current level's threshold is where the level's progress starts; the next level's threshold is where
// it ends. A missing row counts as a threshold of 0 for the current level and as no further span for the
// next, so a profile past the last level (or with no levels at all) shows nothing left to gain.
void DBUserInfo::SetExpCurrentAndRemain() {
    const std::optional<levels> current = LevelRow(level);
    const std::optional<levels> next = LevelRow(level + 1);
    const int start = current ? current->experience : 0;
    if (level <= 1) exp_current = experience;
    else exp_current = std::max(0, experience - start);
    exp_remain = next ? std::max(0, next->experience - start) : 0;
}

void DBUserInfo::UpdateLevel(int resultLevel, bool isScoreBarUpdate) {
    int bonusCoins = 0;
    int bonusBucks = 0;
    const std::vector<levels> top = Levels::Query("SELECT * FROM levels ORDER BY levelid DESC LIMIT 1");
    if (!top.empty() && top.front().experience <= experience) {
        bonusCoins = top.front().bonous_Coins;
        bonusBucks = top.front().bonous_bucks;
    }
    // The grant and the new level are one change; the profile in memory follows once both are saved.
    DBUserInfo next = *this;
    next.level = resultLevel;
    next.coins += bonusCoins;
    next.bucks += bonusBucks;
    store::Transaction change(store::Connection(store::DatabaseFile::Player));
    if (resultLevel == 3) {
        const int foods = ToInt(ResourceIndex::foodsIndex);
        if (AddResource()) AddResource()(foods, 110, isScoreBarUpdate);
        else ResourcesData::SharedManager()->AddResource(foods, 110, isScoreBarUpdate);
    }
    Users::UpdateRecord(next);
    change.Commit([this, next, isScoreBarUpdate] {
        *this = next;
        (void)isScoreBarUpdate;
        SetExpCurrentAndRemain();
    });
}

void DBUserInfo::UpdateLevel(bool isScoreBarUpdate) { (void)isScoreBarUpdate; }

int DBUserInfo::ExperienceNeededForNextLevel(int _currentLevel) {
    const std::optional<levels> current = LevelRow(_currentLevel);
    const std::optional<levels> next = LevelRow(_currentLevel + 1);
    if (!current || !next) return 1;
    return std::max(1, next->experience - current->experience);
}

std::vector<std::string> DBUserInfo::DumpLines() const {
    std::vector<std::string> lines = Users::DumpLines(*this);
    lines.push_back("exp_current " + std::to_string(exp_current));
    lines.push_back("exp_remain " + std::to_string(exp_remain));
    return lines;
}
