/*
 * Wraps one prepared SQLite statement: values are bound, Step is called until it returns false,
 * and columns are read while it returns true. Before another run, Reset rewinds the statement and
 * empties its parameters. Any failing prepare, bind or step is thrown as a SqliteError with the
 * database path and the SQL text. The Database is held by pointer, so it must outlive the
 * statement.
 */
#include "engine/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "engine/Database.h"
#include "engine/SqliteError.h"

namespace engine {

Statement::Statement(Database& database, std::string_view sql) : database_(&database), sql_(sql) {
    // The length is passed in bytes, and the null last argument drops whatever follows the first
    // statement, so only that one is compiled.
    const int rc = sqlite3_prepare_v2(database.handle(), sql_.data(), static_cast<int>(sql_.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// The source is left with a null statement, which its destructor may finalise without effect.
Statement::Statement(Statement&& other) noexcept
    : database_(other.database_),
      stmt_(std::exchange(other.stmt_, nullptr)),
      sql_(std::move(other.sql_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The old statement is released before its pointer is overwritten, or it would leak and
        // keep the connection from closing cleanly.
        sqlite3_finalize(stmt_);
        database_ = other.database_;
        stmt_ = std::exchange(other.stmt_, nullptr);
        sql_ = std::move(other.sql_);
    }
    return *this;
}

// Message and extended code belong to the connection's latest call, so this must run straight
// after the failing one. Without a connection, the generic text for the code is used and -1 marks
// the extended code as unknown.
void Statement::Fail(int code) const {
    sqlite3* db = database_->handle();
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(code, std::move(message), database_->path(), sql_, db ? sqlite3_extended_errcode(db) : -1);
}

void Statement::Bind(int index, int value) {
    const int rc = sqlite3_bind_int(stmt_, index, value);
    if (rc != SQLITE_OK) Fail(rc);
}

void Statement::Bind(int index, std::int64_t value) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) Fail(rc);
}

void Statement::Bind(int index, const MaybeText& value) {
    if (!value) return BindNull(index);
    Bind(index, std::string_view(*value));
}

void Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view need not live until Step.
    const int rc = sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) Fail(rc);
}

void Statement::Bind(int index, double value) {
    const int rc = sqlite3_bind_double(stmt_, index, value);
    if (rc != SQLITE_OK) Fail(rc);
}

void Statement::BindNull(int index) {
    const int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) Fail(rc);
}

bool Statement::Step() {
    // The hook runs before the step, so a hook that throws keeps the write from happening. It is
    // called for every step of a writing statement, not once per run.
    if (!sqlite3_stmt_readonly(stmt_))
        if (auto& hook = Database::WriteHook()) hook();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The statement must stay usable after a failure, since it sits in the connection's cache; the
    // message is taken first because the reset may replace it.
    std::string message = sqlite3_errmsg(database_->handle());
    const int extended = sqlite3_extended_errcode(database_->handle());
    sqlite3_reset(stmt_);
    throw SqliteError(rc, std::move(message), database_->path(), sql_, extended);
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    // A reset alone keeps the old bindings; once cleared, a parameter that is not bound again
    // reads as NULL.
    sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

int Statement::ColumnInt(int column) const { return sqlite3_column_int(stmt_, column); }

bool Statement::ReadInteger(int column, std::int64_t& value) const {
    // The stored type decides, so a real 2.0 or the text "2" is refused, and `value` is then left
    // untouched.
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER: value = sqlite3_column_int64(stmt_, column); return true;
        case SQLITE_NULL: value = 0; return true;
        default: return false;
    }
}

std::int64_t Statement::ColumnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

MaybeText Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // A null pointer is NULL in the file, or a text SQLite could not make; only the second needs asking.
    if (!text && IsNull(column)) return std::nullopt;
    // Asked after the text call, so it counts the UTF-8 bytes just produced; using it keeps zero
    // bytes inside the text.
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return std::string(text ? text : "", static_cast<std::size_t>(bytes));
}

}  // namespace engine
