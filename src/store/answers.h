#pragma once
#include <array>
#include <string_view>

#include "store/DBAnswerInfo.h"
#include "store/DatabaseFile.h"
#include "store/Table.h"

// Row class of the catalogue's answers to the parenting questions.
struct answers {
    int answer_id = 0;
    int question_id = 0;
    store::MaybeText answer;
    int happiness = 0;
    int health = 0;
    int obedience = 0;
    store::MaybeText outcome;
    store::MaybeText ext1;
    store::MaybeText ext2;
    store::MaybeText ext3;
    store::MaybeText ext4;
    store::MaybeText ext5;
    store::MaybeText ext6;
    store::MaybeText ext7;
    store::MaybeText ext8;
    store::MaybeText ext9;

    DBAnswerInfo GetDBAnswerInfo() const;
    void GetDBAnswerInfo(DBAnswerInfo& answerInfo) const;

    using Record = DBAnswerInfo;
    static constexpr std::string_view tableName = "answers";
    static constexpr store::DatabaseFile file = store::DatabaseFile::Catalogue;
    static constexpr auto Fields() {
        using F = store::Field<answers, DBAnswerInfo>;
        using R = DBAnswerInfo;
        return std::array{F::Int("answer_id", &answers::answer_id, &R::answer_id),
                          F::Int("question_id", &answers::question_id, &R::question_id),
                          F::Text("answer", &answers::answer, &R::answer),
                          F::Int("happiness", &answers::happiness, &R::happiness),
                          F::Int("health", &answers::health, &R::health),
                          F::Int("obedience", &answers::obedience, &R::obedience),
                          F::Text("outcome", &answers::outcome, &R::outcome),
                          F::Text("ext1", &answers::ext1, &R::ext1),
                          F::Text("ext2", &answers::ext2, &R::ext2),
                          F::Text("ext3", &answers::ext3, &R::ext3),
                          F::Text("ext4", &answers::ext4, &R::ext4),
                          F::Text("ext5", &answers::ext5, &R::ext5),
                          F::Text("ext6", &answers::ext6, &R::ext6),
                          F::Text("ext7", &answers::ext7, &R::ext7),
                          F::Text("ext8", &answers::ext8, &R::ext8),
                          F::Text("ext9", &answers::ext9, &R::ext9)};
    }
};

inline DBAnswerInfo answers::GetDBAnswerInfo() const { return store::Table<answers>::ToRecord(*this); }
inline void answers::GetDBAnswerInfo(DBAnswerInfo& answerInfo) const {
    store::Table<answers>::CopyToRecord(*this, answerInfo);
}
