#include "store/DBResourceInfo.h"

#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/resources.h"

template class store::Record<DBResourceInfo, resources, store::NewRecord::Absent>;

namespace {
using Resources = store::Table<resources>;
}

// The key column is 32-bit; the table refuses a key that does not fit before this narrows it.
int DBResourceInfo::InsertIntoDatabase() const { return static_cast<int>(Resources::InsertRecord(*this)); }

void DBResourceInfo::InsertIntoDataBaseByPK() const { Resources::InsertRecord(*this); }

std::string DBResourceInfo::CsvOfMyValues() const { return Resources::JoinValues(*this, ","); }
