#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/SqlValue.h"

struct sqlite3_stmt;

namespace engine {

class Database;

// One prepared statement. Prepared in the constructor, finalised in the destructor; it moves but never
// copies. Values are bound (copied by SQLite), never spliced into the text. Parameter and column indexes
// start at 1 and 0 respectively, as in SQLite.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value);
    void Bind(int index, std::int64_t value);
    void Bind(int index, const MaybeText& value);
    void Bind(int index, std::string_view value);
    void Bind(int index, const std::string& value) { Bind(index, std::string_view(value)); }
    void Bind(int index, const char* value) { Bind(index, std::string_view(value)); }
    void Bind(int index, double value);
    void BindNull(int index);

    // Runs one step: true while a row is ready to read, false once the statement is done.
    bool Step();
    // Ready to run again, bindings cleared.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    bool IsNull(int column) const;
    // The value as SQLite converts it; ReadInteger is the checked read.
    int ColumnInt(int column) const;
    // True and the value for an integer (NULL reads as 0); false for text, a real or a blob, which an
    // integer column must not hold.
    bool ReadInteger(int column, std::int64_t& value) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    MaybeText ColumnText(int column) const;

    const std::string& sql() const { return sql_; }

private:
    [[noreturn]] void Fail(int code) const;

    Database* database_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

}  // namespace engine
