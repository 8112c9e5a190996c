#pragma once
#include "store/CatalogueCache.h"
#include <memory>
#include <string>
#include <vector>

#include "store/Value.h"

// One answer to a parenting question (`answers` in the catalogue): the care changes it makes and the
// reaction it shows. Read-only, cached for the process like the questions.
class DBAnswerInfo {
public:
    int answer_id = 0;
    int question_id = 0;
    store::MaybeText answer;
    int happiness = 0;  // changes to the care values when the answer is chosen
    int health = 0;
    int obedience = 0;
    store::MaybeText outcome;  // name of the reaction shown
    store::MaybeText ext1;
    store::MaybeText ext2;
    store::MaybeText ext3;
    store::MaybeText ext4;
    store::MaybeText ext5;
    store::MaybeText ext6;
    store::MaybeText ext7;
    store::MaybeText ext8;
    store::MaybeText ext9;

    // A record through SetDefaultValue(): numbers 0, texts "0".
    static DBAnswerInfo Create();
    bool Init();
    void SetDefaultValue();

    // The cache: every row in table order, read once; the same list object on every call.
    static store::CatalogueCache<DBAnswerInfo>& GetALLAnswersInfo();
    // The cached record with that id, or a fresh default record owned by the caller alone.
    static std::shared_ptr<DBAnswerInfo> GetAnswerInfo(int _answer_id);
    // A new list of the cached answers of one question, in cache order; empty when it has none.
    static std::vector<DBAnswerInfo*> GetAnswerListForQuestion(int _question_id);

    void ShowAnswerInfo() const;
    std::vector<std::string> DumpLines() const;
};
