/*
 * Carries the player profile between DBUserInfo and a table row. One column list expands into both
 * the row's members and the Fields() descriptions, so the two cannot drift apart.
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
    HY_COLUMNS_users(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    static users Create(const DBUserInfo& user);
    void Init(const DBUserInfo& user);
    void GetDBUserInfo(DBUserInfo& userInfo) const;

    using Record = DBUserInfo;
    static constexpr std::string_view tableName = "users";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using HyRow = users;
        using HyRecord = DBUserInfo;
        // The field macros refer to HyRow and HyRecord by name, so both aliases must be in scope
        // here. Each expanded entry ends in its own comma.
        return std::array{HY_COLUMNS_users(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline users users::Create(const DBUserInfo& user) {
    users row;
    row.Init(user);
    return row;
}
inline void users::Init(const DBUserInfo& user) { store::Table<users>::CopyFromRecord(user, *this); }
inline void users::GetDBUserInfo(DBUserInfo& userInfo) const { store::Table<users>::CopyToRecord(*this, userInfo); }
