#pragma once
#include <array>
#include <string_view>

#include "store/DBResourceInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the player's resources.
struct resources {
    int resid = 0;
    store::MaybeText res_name;
    store::MaybeText display_name;
    int amount = 0;
    int capacity = 0;
    int bucks_value = 0;
    store::MaybeText c1;
    store::MaybeText c2;
    store::MaybeText c3;
    store::MaybeText c4;
    store::MaybeText c5;

    static resources Create(const DBResourceInfo& dBResourceInfo);
    void Init(const DBResourceInfo& dBResourceInfo);
    DBResourceInfo GetDBResourceInfo() const;
    void GetDBResourceInfo(DBResourceInfo& resourceInfo) const;

    using Record = DBResourceInfo;
    static constexpr std::string_view tableName = "resources";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
    static constexpr auto Fields() {
        using F = store::Field<resources, DBResourceInfo>;
        using R = DBResourceInfo;
        return std::array{F::Int("resid", &resources::resid, &R::resid),
                          F::Text("res_name", &resources::res_name, &R::res_name),
                          F::Text("display_name", &resources::display_name, &R::display_name),
                          F::Int("amount", &resources::amount, &R::amount),
                          F::Int("capacity", &resources::capacity, &R::capacity),
                          F::Int("bucks_value", &resources::bucks_value, &R::bucks_value),
                          F::Text("c1", &resources::c1, &R::challenge_time_info, "challenge_time_info"),
                          F::Text("c2", &resources::c2, &R::challenge_time_stamp, "challenge_time_stamp"),
                          F::Text("c3", &resources::c3, &R::c3),
                          F::Text("c4", &resources::c4, &R::c4),
                          F::Text("c5", &resources::c5, &R::c5)};
    }
};

inline resources resources::Create(const DBResourceInfo& dBResourceInfo) {
    resources row;
    row.Init(dBResourceInfo);
    return row;
}
inline void resources::Init(const DBResourceInfo& dBResourceInfo) {
    store::Table<resources>::CopyFromRecord(dBResourceInfo, *this);
}
inline DBResourceInfo resources::GetDBResourceInfo() const { return store::Table<resources>::ToRecord(*this); }
inline void resources::GetDBResourceInfo(DBResourceInfo& resourceInfo) const {
    store::Table<resources>::CopyToRecord(*this, resourceInfo);
}
