#pragma once
#include "store/CatalogueCache.h"
#include <memory>
#include <string>
#include <vector>

#include "store/Columns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `questions` in column order, each with the field it fills in DBQuestionInfo: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_questions(COLUMN, LABELLED)                                                                   \
    COLUMN(Int, question_id, question_id)                                                                        \
    /* calendar month the question belongs to (with question_level) */                                           \
    COLUMN(Int, month, month)                                                                                    \
    COLUMN(Text, question, question)                                                                             \
    /* dragon level the question belongs to */                                                                   \
    COLUMN(Int, question_level, question_level)                                                                  \
    /* sort key of the cache */                                                                                  \
    COLUMN(Int, question_order, question_order)                                                                  \
    /* read by nothing: a disabled question is loaded and asked like any other */                                \
    COLUMN(Int, disable, disable)                                                                                \
    LABELLED(Text, next_question_id, next_question_id, "ext1")                                                   \
    /* column ext2: the dragon's age in months, a decimal integer as text */                                     \
    LABELLED(Text, ext2, age, "ext2")                                                                            \
    COLUMN(Text, ext3, ext3)                                                                                     \
    COLUMN(Text, ext4, ext4)                                                                                     \
    COLUMN(Text, ext5, ext5)                                                                                     \
    COLUMN(Text, ext6, ext6)                                                                                     \
    COLUMN(Text, ext7, ext7)                                                                                     \
    COLUMN(Text, ext8, ext8)                                                                                     \
    COLUMN(Text, ext9, ext9)

// One parenting question of the catalogue (`questions`). Never written back: the records live in one
// process-wide cache that fills on first use, and callers work on the cached objects themselves.
struct questions;

class DBQuestionInfo : public store::Record<DBQuestionInfo, questions, store::NewRecord::Defaults> {
public:
    HY_COLUMNS_questions(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Create() and Init(): a record through SetDefaultValue(), numbers 0, texts "0" (store::Record).
    // The cache: every row ordered by question_order (equal orders as SQLite returns them, which for this
    // table is by question_id), read once; the same list object on every call.
    static store::CatalogueCache<DBQuestionInfo>& GetALLQuestionInfo();
    // The cached record with that id. An id no row has gives a fresh default record owned by the caller
    // alone (a new one on every call, never added to the cache).
    static std::shared_ptr<DBQuestionInfo> GetQuestionInfo(int _question_id);

    // The dump; DumpLines() gives its lines, for whoever wants to read them with the debug log off.
    void ShowQuestionInfo() const { Dump(); }
};

// Made once, in DBQuestionInfo.cpp, where the row class is complete.
extern template class store::Record<DBQuestionInfo, questions, store::NewRecord::Defaults>;
