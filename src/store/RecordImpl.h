/*
 * Forwards every record operation to Table<Row>, which holds the SQL and the field list. self()
 * passes the derived object, whose members the field list points to. The two Init() overloads are
 * separate paths: one applies the defaults, the other only reads rows.
 */
#pragma once
// The members of store::Record, for the one source file of each record class that instantiates them.
#include "engine/DebugLog.h"
#include "store/Record.h"
#include "store/Table.h"

namespace store {

template <class Self, class Row, NewRecord kNew>
Self Record<Self, Row, kNew>::Create() {
    Self record;
    record.Init();
    return record;
}

template <class Self, class Row, NewRecord kNew>
bool Record<Self, Row, kNew>::Init() {
    // Decided at compile time, so an Absent record keeps what its member initialisers gave it.
    if constexpr (kNew == NewRecord::Defaults) self().SetDefaultValue();
    return true;
}

template <class Self, class Row, NewRecord kNew>
Self Record<Self, Row, kNew>::Create(std::int64_t primaryKey) {
    Self record;
    record.Init(primaryKey);
    return record;
}

template <class Self, class Row, NewRecord kNew>
bool Record<Self, Row, kNew>::Init(std::int64_t primaryKey) {
    Table<Row>::ReadInto(self(), primaryKey);
    return true;
}

template <class Self, class Row, NewRecord kNew>
void Record<Self, Row, kNew>::SetDefaultValue() {
    Table<Row>::SetDefaultValue(self());
}

template <class Self, class Row, NewRecord kNew>
std::vector<std::string> Record<Self, Row, kNew>::DumpLines() const {
    return Table<Row>::DumpLines(self());
}

template <class Self, class Row, NewRecord kNew>
void Record<Self, Row, kNew>::Dump() const {
    // Called through self() so that a record class declaring its own DumpLines() has that one
    // printed.
    for (const std::string& line : self().DumpLines()) Log::L(line);
}

template <class Self, class Row, NewRecord kNew>
std::int64_t Record<Self, Row, kNew>::InsertRow() const {
    // The insert works on a temporary row, so this record's key field keeps its old value; the
    // caller must take the key from the return value.
    return Table<Row>::InsertRecord(self());
}

template <class Self, class Row, NewRecord kNew>
void Record<Self, Row, kNew>::UpdateRow() const {
    Table<Row>::UpdateRecord(self());
}

template <class Self, class Row, NewRecord kNew>
void Record<Self, Row, kNew>::DeleteRow(std::int64_t primaryKey) {
    Table<Row>::Delete(primaryKey);
}

template <class Self, class Row, NewRecord kNew>
void Record<Self, Row, kNew>::DeleteAllRows() {
    Table<Row>::DeleteAll();
}

}  // namespace store
