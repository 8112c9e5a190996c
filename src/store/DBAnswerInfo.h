#pragma once
#include "store/CatalogueCache.h"
#include <memory>
#include <string>
#include <vector>

#include "store/Columns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `answers` in column order, each with the field it fills in DBAnswerInfo: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_answers(COLUMN, LABELLED)                                                                     \
    COLUMN(Int, answer_id, answer_id)                                                                            \
    COLUMN(Int, question_id, question_id)                                                                        \
    COLUMN(Text, answer, answer)                                                                                 \
    /* changes to the care values when the answer is chosen */                                                   \
    COLUMN(Int, happiness, happiness)                                                                            \
    COLUMN(Int, health, health)                                                                                  \
    COLUMN(Int, obedience, obedience)                                                                            \
    /* name of the reaction shown */                                                                             \
    COLUMN(Text, outcome, outcome)                                                                               \
    COLUMN(Text, ext1, ext1)                                                                                     \
    COLUMN(Text, ext2, ext2)                                                                                     \
    COLUMN(Text, ext3, ext3)                                                                                     \
    COLUMN(Text, ext4, ext4)                                                                                     \
    COLUMN(Text, ext5, ext5)                                                                                     \
    COLUMN(Text, ext6, ext6)                                                                                     \
    COLUMN(Text, ext7, ext7)                                                                                     \
    COLUMN(Text, ext8, ext8)                                                                                     \
    COLUMN(Text, ext9, ext9)

// One answer to a parenting question (`answers` in the catalogue): the care changes it makes and the
// reaction it shows. Read-only, cached for the process like the questions.
struct answers;

class DBAnswerInfo : public store::Record<DBAnswerInfo, answers, store::NewRecord::Defaults> {
public:
    HY_COLUMNS_answers(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Create() and Init(): a record through SetDefaultValue(), numbers 0, texts "0" (store::Record).
    // The cache: every row in table order, read once; the same list object on every call.
    static store::CatalogueCache<DBAnswerInfo>& GetALLAnswersInfo();
    // The cached record with that id, or a fresh default record owned by the caller alone.
    static std::shared_ptr<DBAnswerInfo> GetAnswerInfo(int _answer_id);
    // A new list of the cached answers of one question, in cache order; empty when it has none.
    static std::vector<DBAnswerInfo*> GetAnswerListForQuestion(int _question_id);

    void ShowAnswerInfo() const { Dump(); }
};

// Made once, in DBAnswerInfo.cpp, where the row class is complete.
extern template class store::Record<DBAnswerInfo, answers, store::NewRecord::Defaults>;
