/*
 * Keeps the player's resource amounts in memory and in the player file in step. A cost string is
 * split into index and amount pairs, turned into signed changes, and gathered into new copies of
 * the touched rows. Those copies go to the file in one transaction, and the commit carries them
 * into memory. Amount queries answer from memory alone, so they see a change only after its
 * commit. Paying does not look at the balance, so a caller asks for availability first.
 */
#include "model/ResourcesData.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/DebugLog.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "model/DecimalText.h"
#include "model/GameLists.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"
#include "store/resources.h"
#include "store/TextPieces.h"

std::unique_ptr<ResourcesData> ResourcesData::Instance;

namespace {

using store::SplitKeepingEmpty;

using Resources = store::Table<resources>;

// Drops the purse when the reset hooks run, so the next SharedManager() loads the rows anew. A
// pointer kept from before the reset no longer points to a live purse.
engine::ResetHook resetPurse([] { ResourcesData::Instance.reset(); });

struct Pair {
    int index = 0;
    int amount = 0;
};

std::optional<int> ReadInteger(std::string_view text) {
    return model_text::ReadDecimal(model_text::TrimBlanks(text));
}

// "2,20" gives index 2 and amount 20, while "2" and "2,20,1" fail on the count before any number
// is read.
std::optional<Pair> ReadPair(const std::vector<std::string_view>& parts) {
    if (parts.size() != 2) return std::nullopt;
    std::optional<int> index = ReadInteger(parts[0]);
    std::optional<int> amount = ReadInteger(parts[1]);
    if (!index || !amount) return std::nullopt;
    return Pair{*index, *amount};
}

// The well-formed pairs in order. A piece that is not a pair is reported, except the empty text, which is
// how a price without any pair is written.
std::vector<Pair> ReadCostString(std::string_view text) {
    std::vector<Pair> pairs;
    // Returns before the split, so that a price without materials does not end up in the warning
    // below.
    if (text.empty()) return pairs;
    for (std::string_view piece : SplitKeepingEmpty(text, ';')) {
        if (std::optional<Pair> pair = ReadPair(SplitKeepingEmpty(piece, ','))) {
            pairs.push_back(*pair);
        } else {
            engine::Log::Warn(fmt::format("Cost string \"{}\" has a piece \"{}\" that is not index,amount; skipped",
                                          text, piece));
        }
    }
    return pairs;
}

// Adds in 64 bits and only then narrows: 2147483647 plus 5 stays at 2147483647 instead of
// overflowing. The deltas passed in are sums of int-sized amounts times at most 2, far from the
// 64-bit limits.
int ClampedSum(int a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

struct Change {
    int resid = 0;
    // Wider than an amount, because doubling a large amount or negating the lowest int does not
    // fit in 32 bits.
    std::int64_t delta = 0;
};

// Every row keyed by a change's index moves by its delta. A price of several pairs is paid whole or not at all:
// the rows are written in one transaction, and the purse in memory takes the written amounts once it has
// committed, so a failed write leaves it as the file is. (Inside an outer change the purse is charged once; a
// second charge there would start from the amounts before the first.)
void WriteRows(std::vector<DBResourceInfo>& held, std::vector<DBResourceInfo> written);

// Works on copies and leaves `held` alone until the commit. Deltas for one row are summed before
// the clamp, so paying "1,5;1,7" is a single change of -12 to row 1. A change whose index matches
// no row is dropped without a message.
void ChangeAmounts(std::vector<DBResourceInfo>& held, const std::vector<Change>& changes) {
    std::vector<DBResourceInfo> written;
    for (const DBResourceInfo& info : held) {
        std::int64_t delta = 0;
        bool touched = false;
        for (const Change& change : changes)
            if (change.resid == info.resid) delta += change.delta, touched = true;
        if (!touched) continue;
        DBResourceInfo next = info;
        next.amount = ClampedSum(info.amount, delta);
        written.push_back(next);
    }
    WriteRows(held, std::move(written));
}

// Shared by relative changes and by UpdateResource. `written` must hold the touched rows in the
// order of `held`, because the commit step pairs the two lists in one walk.
void WriteRows(std::vector<DBResourceInfo>& held, std::vector<DBResourceInfo> written) {
    if (written.empty()) return;
    store::Transaction change(store::Connection(store::DatabaseFile::Player));
    // These updates run before `written` is moved into the callback below. An exception from one
    // of them skips the commit, and with it the copy into memory.
    for (const DBResourceInfo& info : written) info.UpdateDatabase();
    // The callback owns the new rows but only refers to `held`, so the purse must still exist when
    // the commit runs it. Only the amount is copied back; the other fields of the held rows stay
    // as they were.
    change.Commit([&held, written = std::move(written)] {
        std::size_t next = 0;
        for (DBResourceInfo& info : held) {
            // `written` follows `held`'s order, one entry per touched row.
            if (next < written.size() && info.resid == written[next].resid) info.amount = written[next++].amount;
        }
    });
}

void ChangeAmount(std::vector<DBResourceInfo>& held, int resid, std::int64_t delta) {
    ChangeAmounts(held, {Change{resid, delta}});
}

}  // namespace

// The purse stays owned by Instance, so callers must not delete the pointer.
ResourcesData* ResourcesData::SharedManager() {
    if (!Instance) Instance = Create();
    return Instance.get();
}

// A purse made here beside Instance has its own copy of the rows. A change made through one does
// not show in the other until that one calls LoadData().
std::unique_ptr<ResourcesData> ResourcesData::Create() {
    auto purse = std::make_unique<ResourcesData>();
    purse->Init();
    return purse;
}

bool ResourcesData::Init() {
    allResourceInfo = {};
    LoadData();
    return true;
}

void ResourcesData::Method() {}

void ResourcesData::LoadData() {
    // Cleared first so that a second load replaces the entries instead of doubling them.
    allResourceInfo.clear();
    for (const resources& row : Resources::All()) allResourceInfo.push_back(row.GetDBResourceInfo());
}

// Returns a copy, so editing the result does not change the purse; go through UpdateResource or
// AddResource for that.
DBResourceInfo ResourcesData::GetResourceInfo(int _resid) const {
    for (const DBResourceInfo& info : allResourceInfo)
        if (info.resid == _resid) return info;
    return DBResourceInfo::Create(_resid);
}

int ResourcesData::AmountOfResources(int _resid) const {
    for (const DBResourceInfo& info : allResourceInfo)
        if (info.resid == _resid) return info.amount;
    return 0;
}

// Sets the amount outright instead of moving it by a delta. The row is copied whole and only its
// amount replaced, so its other fields are written back unchanged. An index without a row leaves
// the list empty, and WriteRows then does nothing.
void ResourcesData::UpdateResource(int _resid, int _amount) {
    std::vector<DBResourceInfo> written;
    for (const DBResourceInfo& info : allResourceInfo) {
        if (info.resid != _resid) continue;
        written.push_back(info);
        written.back().amount = _amount;
    }
    WriteRows(allResourceInfo, std::move(written));
}

void ResourcesData::AddResource(int _resid, int _amount, bool willUpdateData) {
    // Every change is kept, whatever the caller asks: an amount only in memory would be lost on a crash.
    (void)willUpdateData;
    // A negative _amount takes away, and there is no floor at zero.
    ChangeAmount(allResourceInfo, _resid, _amount);
}

namespace {
// The factor chooses the use: 1 adds, 2 adds twice, -1 pays. "2,20;-1,50" with factor -1 yields
// one change, -20 on row 2, as the experience pair is left out. The product is formed in 64 bits
// because the factor is.
std::vector<Change> ChangesOf(const std::string& strResourceValue, std::int64_t factor) {
    std::vector<Change> changes;
    for (const Pair& pair : ReadCostString(strResourceValue))
        if (pair.index != ToInt(ResourceIndex::xpIndex)) changes.push_back(Change{pair.index, factor * pair.amount});
    return changes;
}
}  // namespace

void ResourcesData::AddResource(const std::string& strResourceValue) {
    ChangeAmounts(allResourceInfo, ChangesOf(strResourceValue, 1));
}

void ResourcesData::AddResourceDouble(const std::string& strResourceValue) {
    ChangeAmounts(allResourceInfo, ChangesOf(strResourceValue, 2));
}

// The balance may go below zero when the price was not checked: 5 coins less "1,8" leaves -3.
void ResourcesData::AddResourceToBuy(const std::string& strResourceValue) {
    ChangeAmounts(allResourceInfo, ChangesOf(strResourceValue, -1));
}

bool ResourcesData::ReadsAsPrice(const store::MaybeText& price) {
    // Absence is tested before the text is looked at. Unlike ReadCostString, which skips a bad
    // piece and goes on, a single bad piece here rejects the whole price.
    if (!price || price->empty()) return false;
    for (std::string_view piece : SplitKeepingEmpty(*price, ';'))
        if (!ReadPair(SplitKeepingEmpty(piece, ','))) return false;
    return true;
}

// The loop runs on after a match, so for type 1 the text "1,5;1,8" gives 8.
int ResourcesData::GetAmountResource(const std::string& strResourceValue, int type) {
    int amount = 0;
    for (const Pair& pair : ReadCostString(strResourceValue))
        if (pair.index == type) amount = pair.amount;
    return amount;
}

// bucks_value is held in hundredths: 250 gives 2.5. Dividing by a float keeps the fraction.
float ResourcesData::BucksValueForResource(int _resid) const {
    for (const DBResourceInfo& info : allResourceInfo)
        if (info.resid == _resid) return static_cast<float>(info.bucks_value) / 100.0f;
    return 0.0f;
}

// Stops at the first pair that cannot be met. The empty text has no pair to fail on and counts as
// payable.
bool ResourcesData::CheckResourceAvailable(const std::string& strResourceValue, bool _isShow) const {
    for (std::string_view piece : SplitKeepingEmpty(strResourceValue, ';')) {
        const std::vector<std::string_view> parts = SplitKeepingEmpty(piece, ',');
        // The count is tested before ReadPair, so a failure there can only mean unreadable
        // numbers: "2" is passed over, but "2,x" refuses the price.
        if (parts.size() != 2) continue;
        std::optional<Pair> pair = ReadPair(parts);
        if (!pair) {
            // A price nobody can read is not one the player can be let off.
            engine::Log::Warn(fmt::format("Price \"{}\" has a piece \"{}\" that is not index,amount; not payable",
                                          strResourceValue, piece));
            Log::L("Resource Not Available!");
            return false;
        }
        if (!CheckResourceAvailable(pair->index, pair->amount, _isShow)) {
            Log::L(fmt::format("{}........rsrc value.......{}", pair->index, pair->amount));
            Log::L("Resource Not Available!");
            return false;
        }
    }
    return true;
}

// A balance equal to the amount is enough. An index the purse lacks counts as 0, so it still meets
// an amount of 0 or less. _isShow decides only whether the message is logged.
bool ResourcesData::CheckResourceAvailable(int _resid, int _amount, bool _isShow) const {
    const bool available = AmountOfResources(_resid) >= _amount;
    if (!available && _isShow) Log::L("You do not have enough resource to buy this item.");
    return available;
}

bool ResourcesData::CheckLevelAvailability(int _itemLevel) {
    const GameLists* app = GameLists::Current();
    // Both the game lists and their playerLevel callback may be unset. Level 0 then lets through
    // only items of level 0 or below.
    const int level = app && app->playerLevel ? app->playerLevel() : 0;
    if (level >= _itemLevel) return true;
    Log::L("You do not have enough level to buy this item.");
    return false;
}

// Only writes to the log. A tag and button pair not listed here logs just the button number.
void ResourcesData::AlertViewCallBack(int tag, int buttonIndex) {
    Log::L(fmt::format("ButtonIndex : {}", buttonIndex));
    if (tag == 1 && buttonIndex == 1) Log::L("Buy resource.....");
    else if (tag == 1 && buttonIndex == 2) Log::L("Later.......");
    else if (tag == 2 && buttonIndex == 1) Log::L("Not enough Level, Closing...");
}

void ResourcesData::AddResourceEvent(const std::string& action, const std::string& label, int _resid, int _amount) {
    (void)action;
    (void)label;
    (void)_resid;
    (void)_amount;
}

void ResourcesData::AddResourceEvent(const std::string& action, const std::string& label,
                                     const std::string& strResourceValue) {
    (void)action;
    (void)label;
    // The pairs are discarded, but reading them still logs a warning for each malformed piece.
    for (const Pair& pair : ReadCostString(strResourceValue)) (void)pair;
}
