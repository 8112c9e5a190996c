#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/Columns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `users` in column order, each with the field it fills in DBUserInfo: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_users(COLUMN, LABELLED)                                                                       \
    COLUMN(Wide, uid, uid)                                                                                       \
    COLUMN(Text, UDID, UDID)                                                                                     \
    COLUMN(Int, coins, coins)                                                                                    \
    COLUMN(Int, bucks, bucks)                                                                                    \
    COLUMN(Int, experience, experience)                                                                          \
    COLUMN(Int, active_screenid, active_screenid)                                                                \
    COLUMN(Int, level, level)                                                                                    \
    /* seconds since 1970-01-01 UTC */                                                                           \
    COLUMN(Int, last_visited, last_visited)

// The player profile: one row of `users` in the player file, plus two derived experience figures that are
// never stored. Read by key and written by explicit insert and update; a changed field reaches the file only
// through UpdateDatabase.
struct users;

class DBUserInfo : public store::Record<DBUserInfo, users, store::NewRecord::Absent> {
public:
    using Record::Init;
    HY_COLUMNS_users(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)
    // Derived from the current and next `levels` rows by SetExpCurrentAndRemain().
    int exp_current = 0;   // experience gained within the current level
    int exp_remain = 0;    // experience from the current level's threshold to the next one's

    // Create() and Init(): numbers 0, texts absent (store::Record). Create(primarykey): the profile stored
    // under that key (none gives numbers 0 and texts absent), with the derived fields computed.
    bool Init(std::int64_t primarykey);

    // Writes every column but `uid`; returns the key the database assigned (the record's uid is untouched).
    std::int64_t InsertIntoDatabase() const { return InsertRow(); }
    // Overwrites the row with this uid (none: no change), then recomputes the derived fields.
    void UpdateDatabase(bool isScorebarUpdate);

    void SetExpCurrentAndRemain();

    // Moves the profile to `resultLevel`; grants the top level's bonus when its threshold is reached.
    void UpdateLevel(int resultLevel, bool isScoreBarUpdate);
    void UpdateLevel(bool isScoreBarUpdate);
    // Experience from the threshold of `_currentLevel` to that of the level after it; at least 1, also
    // when either row is missing (the top level has no next one).
    int ExperienceNeededForNextLevel(int _currentLevel);

    void ShowDBUserInfo() const { Dump(); }
    // The lines ShowDBUserInfo writes, for whoever wants to read them with the debug log off.
    std::vector<std::string> DumpLines() const;

    // Where a level's resource grant goes: (resource index, amount, isScoreBarUpdate). Unset, it goes to the
    // player's resources; a test may set it to see the grant on its own.
    static std::function<void(int, int, bool)>& AddResource();
};

// Made once, in DBUserInfo.cpp, where the row class is complete.
extern template class store::Record<DBUserInfo, users, store::NewRecord::Absent>;
