/*
 * Holds one fighter_evolve row and copies it out as a DBFighterEvolve, either as a new value or
 * into a record the caller already has. The copy runs one way: nothing here fills a row from a
 * record.
 */
#pragma once
#include <array>
#include <string_view>

#include "store/DBFighterEvolve.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the fighter tiers. Read only, like every catalogue table.
struct fighter_evolve {
    HY_COLUMNS_fighter_evolve(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    DBFighterEvolve GetFighterEvolve() const;
    void GetFighterEvolve(DBFighterEvolve& fighterEvolve) const;

    using Record = DBFighterEvolve;
    static constexpr std::string_view tableName = "fighter_evolve";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    // The column macros expand inside this body, where HyRow and HyRecord name this row and its
    // record.
    static constexpr auto Fields() {
        using HyRow = fighter_evolve;
        using HyRecord = DBFighterEvolve;
        return std::array{HY_COLUMNS_fighter_evolve(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline DBFighterEvolve fighter_evolve::GetFighterEvolve() const { return store::Table<fighter_evolve>::ToRecord(*this); }
inline void fighter_evolve::GetFighterEvolve(DBFighterEvolve& fighterEvolve) const {
    store::Table<fighter_evolve>::CopyToRecord(*this, fighterEvolve);
}
