/*
 * Opens a SQLite file and lends out prepared statements from a cache keyed by their SQL text.
 * Prepare() returns a Use, which marks the cache entry as taken; destroying the Use resets the
 * statement and frees the entry. A Use points into the cache, so it must be gone before its
 * Database is. Transaction runs BEGIN at construction and rolls back in its destructor unless
 * Commit() succeeded.
 */
#include "store/Database.h"

#include <sqlite3.h>

#include <utility>

#include "store/SqliteError.h"

namespace store {

Database::Database(std::string path, Mode mode) : path_(std::move(path)) {
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. The destructor does
        // not run after a throwing constructor, so the handle is closed here.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, std::move(message), path_, "");
    }
}

Database::~Database() {
    // Statements first: a connection with unfinalised statements does not close.
    cache_.clear();
    sqlite3_close(db_);
}

Database::Use::Use(Statement* cached, std::unique_ptr<Statement> own)
    : statement_(cached ? cached : own.get()), own_(std::move(own)) {}

// The source's pointers become null, so its destructor neither resets the statement nor frees the
// entry.
Database::Use::Use(Use&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      own_(std::move(other.own_)),
      inUse_(std::exchange(other.inUse_, nullptr)) {}

Database::Use::~Use() {
    if (!statement_) return;
    statement_->Reset();
    if (inUse_) *inUse_ = false;
}

Database::Use Database::Prepare(std::string_view sql) {
    auto it = cache_.find(sql);
    if (it == cache_.end())
        it = cache_.emplace(std::string(sql), Cached{std::make_unique<Statement>(*this, sql), false}).first;
    // If a loop over a query prepares the same text again, the inner call gets its own statement;
    // sharing would disturb the outer loop's position.
    if (it->second.inUse) return Use(nullptr, std::make_unique<Statement>(*this, sql));
    it->second.inUse = true;
    Use use(it->second.statement.get(), nullptr);
    use.inUse_ = &it->second.inUse;
    return use;
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    const std::string text(sql);
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteError(rc, std::move(message), path_, text);
    }
}

std::int64_t Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int Database::Changes() const { return sqlite3_changes(db_); }

Transaction::Transaction(Database& database) : database_(database) { database_.Execute("BEGIN"); }

Transaction::~Transaction() {
    if (done_) return;
    try {
        database_.Execute("ROLLBACK");
    } catch (...) {
        // A failed rollback leaves SQLite to roll back on close; a destructor must not throw.
    }
}

void Transaction::Commit() {
    // If COMMIT throws, done_ stays false and the destructor still tries a rollback.
    database_.Execute("COMMIT");
    done_ = true;
}

}  // namespace store
