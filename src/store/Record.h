#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace store {

// Whether a new record's Create() sets every number to 0 and every text to "0" (the records with
// SetDefaultValue), or leaves numbers 0 and texts absent.
enum class NewRecord { Absent, Defaults };

// What every record class does the same way, written once. A record class derives from it with itself, its
// row class and the one flag in which records differ when made; what differs beyond that (how an insert hands
// back its key, the dump's name, look-ups of its own) each class declares, in the names the game gives it.
//
// The row class is complete only where the table is used, so the members are defined in RecordImpl.h and
// instantiated once, in the record's own source file:
//     template class store::Record<DBMyProduct, my_product, store::NewRecord::Defaults>;
template <class Self, class Row, NewRecord kNew>
class Record {
public:
    // A new record: numbers 0 and texts absent, then SetDefaultValue() where the flag says so.
    static Self Create();
    bool Init();
    // The rows whose key equals `primaryKey` copied in as read, the last one winning; none leaves numbers 0
    // and texts absent (SetDefaultValue does not run on this path).
    static Self Create(std::int64_t primaryKey);
    bool Init(std::int64_t primaryKey);
    // Every number 0, every text "0".
    void SetDefaultValue();

    // The debug dump: 25 hyphens, then one "label value" line per field.
    std::vector<std::string> DumpLines() const;
    void Dump() const;

protected:
    // Writes every column but the key; the database's new key is returned.
    std::int64_t InsertRow() const;
    // Overwrites every non-key column of the row with this record's key; none, no change.
    void UpdateRow() const;
    static void DeleteRow(std::int64_t primaryKey);
    static void DeleteAllRows();

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace store
