/*
 * Describes one row of the answers table and turns it into a DBAnswerInfo, with the static members
 * giving the table's name, database file and columns. Both getters leave the copying to
 * store::Table.
 */
#pragma once
#include <array>
#include <string_view>

#include "store/DBAnswerInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the catalogue's answers to the parenting questions.
struct answers {
    HY_COLUMNS_answers(HY_ROW_COLUMN, HY_ROW_COLUMN_LABELLED)

    DBAnswerInfo GetDBAnswerInfo() const;
    void GetDBAnswerInfo(DBAnswerInfo& answerInfo) const;

    using Record = DBAnswerInfo;
    static constexpr std::string_view tableName = "answers";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using HyRow = answers;
        using HyRecord = DBAnswerInfo;
        // The list that declared the row's members is expanded again here with other macros, so a
        // column added to it reaches both.
        return std::array{HY_COLUMNS_answers(HY_FIELD, HY_FIELD_LABELLED)};
    }
};

inline DBAnswerInfo answers::GetDBAnswerInfo() const { return store::Table<answers>::ToRecord(*this); }
inline void answers::GetDBAnswerInfo(DBAnswerInfo& answerInfo) const {
    store::Table<answers>::CopyToRecord(*this, answerInfo);
}
