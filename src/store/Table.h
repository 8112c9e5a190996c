#pragma once
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/ProcessState.h"
#include "store/BadColumnValue.h"
#include "store/BadDatabaseFile.h"
#include "store/CatalogueCache.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/SqlLiteral.h"
#include "store/SqliteError.h"
#include "store/Statement.h"
#include "store/Value.h"

namespace store {

// One column of a table: its name in the file, the member that holds it in the row class and in the
// record class, and the label the record's dump prints (the column's name unless given).
template <class Row, class Record>
struct Field {
    std::string_view column;
    std::string_view label;
    int Row::*rowInt = nullptr;
    int Record::*recordInt = nullptr;
    MaybeText Row::*rowText = nullptr;
    MaybeText Record::*recordText = nullptr;
    // Keys the player file hands out, and the columns that refer to them, are 64-bit as SQLite's row ids are.
    std::int64_t Row::*rowWide = nullptr;
    std::int64_t Record::*recordWide = nullptr;

    static constexpr Field Int(std::string_view column, int Row::*row, int Record::*record, std::string_view label = {}) {
        return Field{column, label.empty() ? column : label, row, record, nullptr, nullptr, nullptr, nullptr};
    }
    static constexpr Field Int(std::string_view column, std::int64_t Row::*row, std::int64_t Record::*record,
                               std::string_view label = {}) {
        return Field{column, label.empty() ? column : label, nullptr, nullptr, nullptr, nullptr, row, record};
    }
    static constexpr Field Text(std::string_view column, MaybeText Row::*row, MaybeText Record::*record,
                                std::string_view label = {}) {
        return Field{column, label.empty() ? column : label, nullptr, nullptr, row, record, nullptr, nullptr};
    }
    // The one name the column lists use, whatever the member's type.
    template <class Member>
    static constexpr Field Of(std::string_view column, Member Row::*row, Member Record::*record,
                              std::string_view label = {}) {
        if constexpr (std::same_as<Member, MaybeText>) return Text(column, row, record, label);
        else return Int(column, row, record, label);
    }
    // Tables without a record class of their own use the row as the record.
    static constexpr Field Int(std::string_view column, int Row::*row)
        requires std::same_as<Row, Record>
    {
        return Int(column, row, row);
    }
    static constexpr Field Text(std::string_view column, MaybeText Row::*row)
        requires std::same_as<Row, Record>
    {
        return Text(column, row, row);
    }
    constexpr bool isText() const { return rowText != nullptr; }
    constexpr bool isWide() const { return rowWide != nullptr; }

    std::int64_t IntOf(const Row& row) const { return isWide() ? row.*rowWide : row.*rowInt; }
    std::int64_t IntOf(const Record& record) const
        requires(!std::same_as<Row, Record>)
    {
        return isWide() ? record.*recordWide : record.*recordInt;
    }
    void CopyToRecord(const Row& row, Record& record) const {
        if (isText()) record.*recordText = row.*rowText;
        else if (isWide()) record.*recordWide = row.*rowWide;
        else record.*recordInt = row.*rowInt;
    }
    void CopyToRow(const Record& record, Row& row) const {
        if (isText()) row.*rowText = record.*recordText;
        else if (isWide()) row.*rowWide = record.*recordWide;
        else row.*rowInt = record.*recordInt;
    }
};

enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// A simple condition on one integer column; the value is always bound, never written into the SQL.
struct Condition {
    std::string_view column;
    Compare compare = Compare::Equal;
    std::int64_t value = 0;
};

struct Order {
    std::string_view column;
    bool descending = false;
};

// The record pattern, written once. A row class describes its table:
//
//   struct users {
//       int uid = 0; store::MaybeText UDID; ...
//       using Record = DBUserInfo;
//       static constexpr std::string_view tableName = "users";
//       static constexpr store::DatabaseFile file = store::DatabaseFile::Player;
//       static constexpr auto Fields() { using F = store::Field<users, DBUserInfo>; return std::array{...}; }
//   };
//
// The first field is the auto-increment key. Table<users> then reads, writes and copies rows. The SQL is
// made only from the table description (names written in the source); every value is bound.
template <class Row>
class Table {
public:
    using Record = typename Row::Record;
    using FieldType = Field<Row, Record>;
    static constexpr auto fields = Row::Fields();
    static constexpr std::string_view name = Row::tableName;
    static_assert(fields.size() >= 2, "a table has its key and at least one more column");

    static Database& Db() { return Connection(Row::file); }

    // --- reads -------------------------------------------------------------------------------------

    // Every row, in the order the database returns them.
    static std::vector<Row> All(Database& db = Db()) { return Select({}, std::nullopt, db); }

    // Rows meeting every condition, optionally ordered by one column.
    static std::vector<Row> Select(std::initializer_list<Condition> where, std::optional<Order> order = std::nullopt,
                                   Database& db = Db()) {
        return SelectSpan(std::span<const Condition>(where.begin(), where.size()), order, db);
    }
    static std::vector<Row> SelectSpan(std::span<const Condition> where, std::optional<Order> order = std::nullopt,
                                       Database& db = Db()) {
        auto statement = db.Prepare(SelectSql(where, order));
        BindConditions(*statement, where);
        return ReadRows(*statement);
    }

    // Rows of a query written in the source, mapped to the row by column name; columns the row does not
    // have are skipped and fields the query does not return keep their defaults.
    template <class... Values>
    static std::vector<Row> Query(SqlLiteral sql, const Values&... values) {
        return QueryOn(Db(), sql, values...);
    }
    template <class... Values>
    static std::vector<Row> QueryOn(Database& db, SqlLiteral sql, const Values&... values) {
        auto statement = db.Prepare(sql.text());
        int index = 1;
        (statement->Bind(index++, values), ...);
        return ReadRows(*statement);
    }

    // --- writes (one statement each) ---------------------------------------------------------------

    // Writes every column but the key; the database assigns the key, which the row learns and returns.
    // A key the key column cannot hold is refused, not wrapped: the row would be lost to every later update.
    static std::int64_t Insert(Row& row, Database& db = Db()) {
        static const std::string sql = InsertSql();
        auto statement = db.Prepare(sql);
        for (std::size_t k = 1; k < fields.size(); ++k) BindRowField(*statement, static_cast<int>(k), row, fields[k]);
        statement->Step();
        const std::int64_t key = db.LastInsertRowId();
        if (fields[0].isWide()) {
            row.*fields[0].rowWide = key;
        } else {
            if (!Fits32(key))
                throw BadColumnValue(std::string(name), std::string(fields[0].column), key,
                                     "the new row's key does not fit the 32-bit key column");
            row.*fields[0].rowInt = static_cast<int>(key);
        }
        return key;
    }

    // Overwrites every non-key column of the row with this row's key; no such row, no change.
    static void Update(const Row& row, Database& db = Db()) {
        static const std::string sql = UpdateSql();
        auto statement = db.Prepare(sql);
        for (std::size_t k = 1; k < fields.size(); ++k) BindRowField(*statement, static_cast<int>(k), row, fields[k]);
        statement->Bind(static_cast<int>(fields.size()), fields[0].IntOf(row));
        statement->Step();
    }

    static void Delete(std::int64_t key, Database& db = Db()) {
        static const std::string sql = "DELETE FROM " + std::string(name) + " WHERE " +
                                       std::string(fields[0].column) + " = ?";
        auto statement = db.Prepare(sql);
        statement->Bind(1, key);
        statement->Step();
    }

    static void DeleteAll(Database& db = Db()) {
        static const std::string sql = "DELETE FROM " + std::string(name);
        auto statement = db.Prepare(sql);
        statement->Step();
    }

    // --- row and record ------------------------------------------------------------------------------

    static void CopyToRecord(const Row& row, Record& record) {
        for (const FieldType& f : fields) f.CopyToRecord(row, record);
    }
    static Record ToRecord(const Row& row) {
        Record record{};
        CopyToRecord(row, record);
        return record;
    }
    static void CopyFromRecord(const Record& record, Row& row) {
        for (const FieldType& f : fields) f.CopyToRow(record, row);
    }
    static Row FromRecord(const Record& record) {
        Row row{};
        CopyFromRecord(record, row);
        return row;
    }

    static std::int64_t KeyOf(const Record& record) {
        return fields[0].isWide() ? record.*fields[0].recordWide : record.*fields[0].recordInt;
    }

    // The read by key of player records: every row whose `column` equals `value` is copied into the
    // record in the order read, so the last one wins. No row leaves the record as it was.
    static void ReadInto(Record& record, std::string_view column, std::int64_t value, Database& db = Db()) {
        for (const Row& row : Select({Condition{column, Compare::Equal, value}}, std::nullopt, db))
            CopyToRecord(row, record);
    }
    static void ReadInto(Record& record, std::int64_t key, Database& db = Db()) {
        ReadInto(record, fields[0].column, key, db);
    }

    static std::int64_t InsertRecord(const Record& record, Database& db = Db()) {
        Row row = FromRecord(record);
        return Insert(row, db);
    }
    static void UpdateRecord(const Record& record, Database& db = Db()) { Update(FromRecord(record), db); }

    // SetDefaultValue of the records that have one: every number 0, every text "0".
    static void SetDefaultValue(Record& record) {
        for (const FieldType& f : fields) {
            if (f.isText()) record.*f.recordText = std::string("0");
            else if (f.isWide()) record.*f.recordWide = 0;
            else record.*f.recordInt = 0;
        }
    }

    // The debug dump: 25 hyphens, then "label value" per field in field order (an absent text prints as
    // nothing after the blank).
    static std::vector<std::string> DumpLines(const Record& record) {
        std::vector<std::string> lines;
        lines.reserve(fields.size() + 1);
        lines.emplace_back(25, '-');
        for (const FieldType& f : fields) lines.push_back(std::string(f.label) + " " + ValueText(record, f));
        return lines;
    }
    static void Dump(const Record& record) {
        for (const std::string& line : DumpLines(record)) Log::L(line);
    }

    // Every field's value in field order joined by `separator`; absent texts as nothing.
    static std::string JoinValues(const Record& record, std::string_view separator) {
        std::string out;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k) out += separator;
            out += ValueText(record, fields[k]);
        }
        return out;
    }

    static std::string ValueText(const Record& record, const FieldType& f) {
        if (f.isText()) return (record.*f.recordText).value_or(std::string());
        if (f.isWide()) return std::to_string(record.*f.recordWide);
        return std::to_string(record.*f.recordInt);
    }

    // --- the catalogue family --------------------------------------------------------------------------

    // The process-wide cache of this table's records: filled from the table's own selection (the row class's
    // cacheWhere and cacheOrder, when it has them) when empty, returned itself (the same list every call). A
    // selection with no rows leaves it empty, to be read again. Records never move once cached: whoever holds
    // one keeps it, whatever is added later.
    static CatalogueCache<Record>& Cache() {
        CatalogueCache<Record>& list = CacheList();
        if (list.empty()) {
            // Read straight into the records: the cache keeps no rows.
            auto statement = Db().Prepare(SelectSql(CacheWhere(), CacheOrder()));
            BindConditions(*statement, CacheWhere());
            try {
                ReadEach<Record>(*statement, [&list]() -> Record& { return list.emplace_back(); });
            } catch (...) {
                list.clear();  // a cache is whole or empty
                throw;
            }
        }
        return list;
    }

    // The list itself, without filling it; empty again after engine::ProcessState::ResetAll (tests).
    static CatalogueCache<Record>& CacheList() {
        // Never cleared while the game runs; the reset lets each test start from an empty cache.
        static CatalogueCache<Record> list;
        static engine::ResetHook reset([] { list.clear(); });
        return list;
    }

    static constexpr std::span<const Condition> CacheWhere() {
        if constexpr (requires { Row::cacheWhere; }) return Row::cacheWhere;
        else return {};
    }
    static constexpr std::optional<Order> CacheOrder() {
        if constexpr (requires { Row::cacheOrder; }) return Row::cacheOrder;
        else return std::nullopt;
    }

    // Stops with the file's name unless the table is there with every column the description names: the
    // files are made by the game's build and nothing creates tables, so a missing one is a damaged file, and
    // finding out at the first read would be after the start has written elsewhere.
    //
    // The check is the statement the game reads the table with (the cache's selection, or the read by key),
    // prepared now: SQLite refuses it for a missing table or column, and the connection keeps it for the read.
    static void RequireSchema(Database& db = Db()) {
        static constexpr Condition byKey[] = {Condition{fields[0].column, Compare::Equal, 0}};
        const std::string sql = Row::file == DatabaseFile::Catalogue ? SelectSql(CacheWhere(), CacheOrder())
                                                                      : SelectSql(byKey, std::nullopt);
        try {
            db.Prepare(sql);
        } catch (const SqliteError& e) {
            const std::string& message = e.sqliteMessage();
            constexpr std::string_view noTable = "no such table: ";
            constexpr std::string_view noColumn = "no such column: ";
            if (message.rfind(noTable, 0) == 0)
                throw BadDatabaseFile(db.path(), "has no table " + message.substr(noTable.size()));
            if (message.rfind(noColumn, 0) == 0)
                throw BadDatabaseFile(db.path(), "has no column " + message.substr(noColumn.size()) + " in table " +
                                                     std::string(name));
            throw;
        }
    }

    // Checks a column name against the description, so only the table's own names reach SQL text.
    static std::string_view CheckedColumn(std::string_view column) {
        for (const FieldType& f : fields)
            if (f.column == column) return f.column;
        throw std::invalid_argument("table " + std::string(name) + " has no column " + std::string(column));
    }

private:
    static std::string ColumnList() {
        std::string out;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k) out += ',';
            out += fields[k].column;
        }
        return out;
    }
    static void BindConditions(Statement& statement, std::span<const Condition> where) {
        int index = 1;
        for (const Condition& c : where) statement.Bind(index++, c.value);
    }
    static std::string SelectPrefix() { return "SELECT " + ColumnList() + " FROM " + std::string(name); }
    static std::string SelectSql(std::span<const Condition> where, std::optional<Order> order) {
        // Built once, as the insert and update texts are; reads by key run on every profile read.
        static const std::string prefix = SelectPrefix();
        std::string sql = prefix;
        const char* joiner = " WHERE ";
        for (const Condition& c : where) {
            sql += joiner;
            sql += CheckedColumn(c.column);
            sql += CompareText(c.compare);
            sql += '?';
            joiner = " AND ";
        }
        if (order) {
            sql += " ORDER BY ";
            sql += CheckedColumn(order->column);
            sql += order->descending ? " DESC" : " ASC";
        }
        return sql;
    }
    static std::string InsertSql() {
        std::string columns, marks;
        for (std::size_t k = 1; k < fields.size(); ++k) {
            if (k > 1) { columns += ','; marks += ','; }
            columns += fields[k].column;
            marks += '?';
        }
        return "INSERT INTO " + std::string(name) + " (" + columns + ") VALUES (" + marks + ")";
    }
    static std::string UpdateSql() {
        std::string sets;
        for (std::size_t k = 1; k < fields.size(); ++k) {
            if (k > 1) sets += ',';
            sets += std::string(fields[k].column) + " = ?";
        }
        return "UPDATE " + std::string(name) + " SET " + sets + " WHERE " + std::string(fields[0].column) + " = ?";
    }
    static const char* CompareText(Compare compare) {
        switch (compare) {
            case Compare::Equal: return " = ";
            case Compare::NotEqual: return " <> ";
            case Compare::Less: return " < ";
            case Compare::LessEqual: return " <= ";
            case Compare::Greater: return " > ";
            case Compare::GreaterEqual: return " >= ";
        }
        return " = ";
    }
    static void BindRowField(Statement& statement, int index, const Row& row, const FieldType& f) {
        if (f.isText()) statement.Bind(index, row.*f.rowText);
        else if (f.isWide()) statement.Bind(index, row.*f.rowWide);
        else statement.Bind(index, row.*f.rowInt);
    }
    static bool Fits32(std::int64_t value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    static std::vector<Row> ReadRows(Statement& statement) {
        std::vector<Row> rows;
        ReadEach<Row>(statement, [&rows]() -> Row& { return rows.emplace_back(); });
        return rows;
    }

    // Reads every row of the statement into the object `next()` hands out, a row or (for the caches, which
    // keep no rows) a record directly. Columns are matched by name once, on the first row.
    template <class Target, class Next>
    static void ReadEach(Statement& statement, Next next) {
        constexpr bool intoRow = std::same_as<Target, Row>;
        std::vector<int> fieldOfColumn;
        while (statement.Step()) {
            if (fieldOfColumn.empty()) {
                fieldOfColumn.assign(static_cast<std::size_t>(statement.ColumnCount()), -1);
                for (int c = 0; c < statement.ColumnCount(); ++c) {
                    const std::string columnName = statement.ColumnName(c);
                    for (std::size_t k = 0; k < fields.size(); ++k)
                        if (fields[k].column == columnName) fieldOfColumn[static_cast<std::size_t>(c)] = static_cast<int>(k);
                }
            }
            Target& target = next();
            const FieldType* bad = nullptr;
            const char* problem = nullptr;
            for (std::size_t c = 0; c < fieldOfColumn.size(); ++c) {
                if (fieldOfColumn[c] < 0) continue;
                const FieldType& f = fields[static_cast<std::size_t>(fieldOfColumn[c])];
                const int column = static_cast<int>(c);
                if (f.isText()) {
                    if constexpr (intoRow) target.*f.rowText = statement.ColumnText(column);
                    else target.*f.recordText = statement.ColumnText(column);
                    continue;
                }
                std::int64_t value = 0;
                if (!statement.ReadInteger(column, value)) {
                    if (!bad) bad = &f, problem = "holds a value that is not an integer";
                } else if (f.isWide()) {
                    if constexpr (intoRow) target.*f.rowWide = value;
                    else target.*f.recordWide = value;
                } else if (!Fits32(value)) {
                    if (!bad) bad = &f, problem = "holds a number outside 32 bits";
                } else {
                    if constexpr (intoRow) target.*f.rowInt = static_cast<int>(value);
                    else target.*f.recordInt = static_cast<int>(value);
                }
            }
            // Named by its key, which is read whatever the bad column's place in the query.
            if (bad) throw BadColumnValue(std::string(name), std::string(bad->column), fields[0].IntOf(target), problem);
        }
    }
};

}  // namespace store
