#include "store/DBResourceInfo.h"

#include "store/Table.h"
#include "store/resources.h"

namespace {
using Resources = store::Table<resources>;
}

DBResourceInfo DBResourceInfo::Create() {
    DBResourceInfo info;
    info.Init();
    return info;
}

bool DBResourceInfo::Init() { return true; }

DBResourceInfo DBResourceInfo::Create(int _primaryKey) {
    DBResourceInfo info;
    info.Init(_primaryKey);
    return info;
}

bool DBResourceInfo::Init(int primaryKey) {
    Resources::ReadInto(*this, primaryKey);
    return true;
}

// The key column is 32-bit; the table refuses a key that does not fit before this narrows it.
int DBResourceInfo::InsertIntoDatabase() const { return static_cast<int>(Resources::InsertRecord(*this)); }

void DBResourceInfo::InsertIntoDataBaseByPK() const { Resources::InsertRecord(*this); }

void DBResourceInfo::UpdateDatabase() const { Resources::UpdateRecord(*this); }

void DBResourceInfo::DeleteDatabase(int _primarykey) const { Resources::Delete(_primarykey); }

std::string DBResourceInfo::CsvOfMyValues() const { return Resources::JoinValues(*this, ","); }
