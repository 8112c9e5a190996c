/*
 * Carries the player profile between a users row and a DBUserInfo. Unlike the row classes built
 * from a column macro, it writes out its members and its field list by hand, and the copies in
 * both directions go through store::Table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "startup/DBUserInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the player profile table.
struct users {
    std::int64_t uid = 0;
    // An absent text stands for NULL in the file and differs from an empty one.
    store::MaybeText UDID;
    int coins = 0;
    int bucks = 0;
    int experience = 0;
    int active_screenid = 0;
    int level = 0;
    int last_visited = 0;

    static users Create(const DBUserInfo& user);
    void Init(const DBUserInfo& user);
    void GetDBUserInfo(DBUserInfo& userInfo) const;

    using Record = DBUserInfo;
    static constexpr std::string_view tableName = "users";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using F = store::Field<users, DBUserInfo>;
        // Each entry ties a column name to a row member and a record member. A new column
        // therefore needs a member above as well as an entry here. Int takes the 64-bit uid as
        // well as the plain int members.
        return std::array{F::Int("uid", &users::uid, &DBUserInfo::uid),
                          F::Text("UDID", &users::UDID, &DBUserInfo::UDID),
                          F::Int("coins", &users::coins, &DBUserInfo::coins),
                          F::Int("bucks", &users::bucks, &DBUserInfo::bucks),
                          F::Int("experience", &users::experience, &DBUserInfo::experience),
                          F::Int("active_screenid", &users::active_screenid, &DBUserInfo::active_screenid),
                          F::Int("level", &users::level, &DBUserInfo::level),
                          F::Int("last_visited", &users::last_visited, &DBUserInfo::last_visited)};
    }
};

inline users users::Create(const DBUserInfo& user) {
    users row;
    row.Init(user);
    return row;
}
inline void users::Init(const DBUserInfo& user) { store::Table<users>::CopyFromRecord(user, *this); }
inline void users::GetDBUserInfo(DBUserInfo& userInfo) const { store::Table<users>::CopyToRecord(*this, userInfo); }
