#include "store/DBQuestionInfo.h"

#include "store/Table.h"
#include "store/questions.h"

namespace {
using Questions = store::Table<questions>;
}

DBQuestionInfo DBQuestionInfo::Create() {
    DBQuestionInfo info;
    info.Init();
    return info;
}

bool DBQuestionInfo::Init() {
    SetDefaultValue();
    return true;
}

void DBQuestionInfo::SetDefaultValue() { Questions::SetDefaultValue(*this); }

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

std::vector<std::string> DBQuestionInfo::DumpLines() const { return Questions::DumpLines(*this); }

void DBQuestionInfo::ShowQuestionInfo() const { Questions::Dump(*this); }
