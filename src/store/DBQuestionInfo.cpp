#include "store/DBQuestionInfo.h"

#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/questions.h"

template class store::Record<DBQuestionInfo, questions, store::NewRecord::Defaults>;

namespace {
using Questions = store::Table<questions>;
}

store::CatalogueCache<DBQuestionInfo>& DBQuestionInfo::GetALLQuestionInfo() {
    return Questions::Cache();
}

std::shared_ptr<DBQuestionInfo> DBQuestionInfo::GetQuestionInfo(int _question_id) {
    for (DBQuestionInfo& info : GetALLQuestionInfo()) {
        // The cache owns its records; the caller gets the object itself, not a share in it.
        if (info.question_id == _question_id) return std::shared_ptr<DBQuestionInfo>(std::shared_ptr<void>(), &info);
    }
    return std::make_shared<DBQuestionInfo>(Create());
}
