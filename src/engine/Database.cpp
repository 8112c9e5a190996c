#include "engine/Database.h"

#include <sqlite3.h>

#include <utility>

#include "engine/SqliteError.h"

namespace engine {

Database::Database(std::string path, Mode mode) : path_(std::move(path)) {
    // A connection is used by the main thread alone, so SQLite's own lock around every call (several per
    // column read) buys nothing; without it a start reads its thousand catalogue rows a good deal faster.
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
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
        throw SqliteError(rc, std::move(message), path_, text, sqlite3_extended_errcode(db_));
    }
}

std::int64_t Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int Database::Changes() const { return sqlite3_changes(db_); }

std::function<void()>& Database::WriteHook() {
    static std::function<void()> hook;
    return hook;
}

// A savepoint outside any transaction opens one and its release commits it, so the same two statements serve
// the outermost guard and the nested ones.
Transaction::Transaction(Database& database) : database_(database), queuedBefore_(database.afterCommit_.size()) {
    database_.Execute("SAVEPOINT change");
    ++database_.transactionDepth_;
}

Transaction::~Transaction() {
    if (done_) return;
    --database_.transactionDepth_;
    database_.afterCommit_.resize(queuedBefore_);
    try {
        // SQLite may already have rolled the whole transaction back itself (a full disk, an I/O error); then
        // there is no savepoint left and nothing more to undo.
        if (!sqlite3_get_autocommit(database_.handle())) {
            database_.Execute("ROLLBACK TO change");
            database_.Execute("RELEASE change");
        }
    } catch (...) {
        // A destructor must not throw; whatever could not be undone here SQLite rolls back when it closes.
    }
}

void Transaction::Commit(std::function<void()> then) {
    if (auto& hook = Database::WriteHook()) hook();
    if (then) database_.afterCommit_.push_back(std::move(then));
    database_.Execute("RELEASE change");
    done_ = true;
    if (--database_.transactionDepth_ > 0) return;
    std::vector<std::function<void()>> work = std::move(database_.afterCommit_);
    database_.afterCommit_.clear();
    for (auto& step : work) step();
}

}  // namespace engine
