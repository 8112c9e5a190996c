/*
 * Finds answers by id or by question with linear scans over one cached list. Hits point at the
 * cached objects themselves, so a change made through one shows in later look-ups.
 */
#include "store/DBAnswerInfo.h"

#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/answers.h"

template class store::Record<DBAnswerInfo, answers, store::NewRecord::Defaults>;

namespace {
using Answers = store::Table<answers>;
}

store::CatalogueCache<DBAnswerInfo>& DBAnswerInfo::GetALLAnswersInfo() { return Answers::Cache(); }

std::shared_ptr<DBAnswerInfo> DBAnswerInfo::GetAnswerInfo(int _answer_id) {
    for (DBAnswerInfo& info : GetALLAnswersInfo()) {
        // The cache owns its records; the caller gets the object itself, not a share in it.
        if (info.answer_id == _answer_id) return std::shared_ptr<DBAnswerInfo>(std::shared_ptr<void>(), &info);
    }
    // The result is never null, so a caller cannot recognise an unknown id by testing the pointer.
    return std::make_shared<DBAnswerInfo>(Create());
}

std::vector<DBAnswerInfo*> DBAnswerInfo::GetAnswerListForQuestion(int _question_id) {
    std::vector<DBAnswerInfo*> list;
    for (DBAnswerInfo& info : GetALLAnswersInfo())
        if (info.question_id == _question_id) list.push_back(&info);
    return list;
}
