#pragma once
#include "store/CatalogueCache.h"
#include <memory>
#include <string>
#include <vector>

#include "store/Value.h"

// One parenting question of the catalogue (`questions`). Never written back: the records live in one
// process-wide cache that fills on first use, and callers work on the cached objects themselves.
class DBQuestionInfo {
public:
    int question_id = 0;
    int month = 0;           // calendar month the question belongs to (with question_level)
    store::MaybeText question;
    int question_level = 0;  // dragon level the question belongs to
    int question_order = 0;  // sort key of the cache
    int disable = 0;         // read by nothing: a disabled question is loaded and asked like any other
    store::MaybeText next_question_id;
    store::MaybeText age;    // column ext2: the dragon's age in months, a decimal integer as text
    store::MaybeText ext3;
    store::MaybeText ext4;
    store::MaybeText ext5;
    store::MaybeText ext6;
    store::MaybeText ext7;
    store::MaybeText ext8;
    store::MaybeText ext9;

    // A record through SetDefaultValue(): numbers 0, texts "0".
    static DBQuestionInfo Create();
    bool Init();
    void SetDefaultValue();

    // The cache: every row ordered by question_order (equal orders as SQLite returns them, which for this
    // table is by question_id), read once; the same list object on every call.
    static store::CatalogueCache<DBQuestionInfo>& GetALLQuestionInfo();
    // The cached record with that id. An id no row has gives a fresh default record owned by the caller
    // alone (a new one on every call, never added to the cache).
    static std::shared_ptr<DBQuestionInfo> GetQuestionInfo(int _question_id);

    void ShowQuestionInfo() const;
    // The lines ShowQuestionInfo writes, for whoever wants to read them with the debug log off.
    std::vector<std::string> DumpLines() const;
};
