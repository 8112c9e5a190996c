/*
 * Holds one row of the questions table and copies it out as a DBQuestionInfo through store::Table.
 * The static members name the table, its file, its columns and the order of the cached rows.
 */
#pragma once
#include <array>
#include <string_view>

#include "store/DBQuestionInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the catalogue's parenting questions.
struct questions {
    HY_COLUMNS_questions(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    DBQuestionInfo GetDBQuestionInfo() const;
    void GetDBQuestionInfo(DBQuestionInfo& questionInfo) const;

    using Record = DBQuestionInfo;
    static constexpr std::string_view tableName = "questions";
    // The sequence of the cached questions comes from this column's values, so reordering them
    // means changing data, not code.
    static constexpr store::Order cacheOrder{"question_order"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using HyRow = questions;
        using HyRecord = DBQuestionInfo;
        return std::array{HY_COLUMNS_questions(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline DBQuestionInfo questions::GetDBQuestionInfo() const { return store::Table<questions>::ToRecord(*this); }
inline void questions::GetDBQuestionInfo(DBQuestionInfo& questionInfo) const {
    store::Table<questions>::CopyToRecord(*this, questionInfo);
}
