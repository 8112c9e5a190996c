#pragma once
#include <array>
#include <string_view>

#include "store/DBQuestionInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the catalogue's parenting questions.
struct questions {
    int question_id = 0;
    int month = 0;
    store::MaybeText question;
    int question_level = 0;
    int question_order = 0;
    int disable = 0;
    store::MaybeText next_question_id;
    store::MaybeText ext2;
    store::MaybeText ext3;
    store::MaybeText ext4;
    store::MaybeText ext5;
    store::MaybeText ext6;
    store::MaybeText ext7;
    store::MaybeText ext8;
    store::MaybeText ext9;

    DBQuestionInfo GetDBQuestionInfo() const;
    void GetDBQuestionInfo(DBQuestionInfo& questionInfo) const;

    using Record = DBQuestionInfo;
    static constexpr std::string_view tableName = "questions";
    static constexpr store::Order cacheOrder{"question_order"};
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using F = store::Field<questions, DBQuestionInfo>;
        using R = DBQuestionInfo;
        // The dump still calls next_question_id and age by the spare names they once had.
        return std::array{F::Int("question_id", &questions::question_id, &R::question_id),
                          F::Int("month", &questions::month, &R::month),
                          F::Text("question", &questions::question, &R::question),
                          F::Int("question_level", &questions::question_level, &R::question_level),
                          F::Int("question_order", &questions::question_order, &R::question_order),
                          F::Int("disable", &questions::disable, &R::disable),
                          F::Text("next_question_id", &questions::next_question_id, &R::next_question_id, "ext1"),
                          F::Text("ext2", &questions::ext2, &R::age, "ext2"),
                          F::Text("ext3", &questions::ext3, &R::ext3),
                          F::Text("ext4", &questions::ext4, &R::ext4),
                          F::Text("ext5", &questions::ext5, &R::ext5),
                          F::Text("ext6", &questions::ext6, &R::ext6),
                          F::Text("ext7", &questions::ext7, &R::ext7),
                          F::Text("ext8", &questions::ext8, &R::ext8),
                          F::Text("ext9", &questions::ext9, &R::ext9)};
    }
};

inline DBQuestionInfo questions::GetDBQuestionInfo() const { return store::Table<questions>::ToRecord(*this); }
inline void questions::GetDBQuestionInfo(DBQuestionInfo& questionInfo) const {
    store::Table<questions>::CopyToRecord(*this, questionInfo);
}
