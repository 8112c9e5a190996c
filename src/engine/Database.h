#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Statement.h"

struct sqlite3;

namespace engine {

// One connection to one database file: opened in the constructor, closed in the destructor. Statements
// asked for through Prepare are compiled once per connection and kept for reuse.
class Database {
public:
    enum class Mode { ReadWriteCreate, ReadOnly };

    explicit Database(std::string path, Mode mode = Mode::ReadWriteCreate);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A statement from this connection's cache, reset and with no bindings, ready to bind and step.
    // While one use of a text is still stepping (a read inside a read), the nested use gets a statement
    // of its own, so the outer read is never reset under its caller.
    class Use {
    public:
        Statement& operator*() const { return *statement_; }
        Statement* operator->() const { return statement_; }
        ~Use();
        Use(Use&& other) noexcept;
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        Use& operator=(Use&&) = delete;

    private:
        friend class Database;
        Use(Statement* cached, std::unique_ptr<Statement> own);
        Statement* statement_;
        std::unique_ptr<Statement> own_;
        bool* inUse_ = nullptr;
    };
    Use Prepare(std::string_view sql);

    // Runs a statement that takes no values and returns no rows (schema set-up in tests and tools).
    void Execute(std::string_view sql);

    std::int64_t LastInsertRowId() const;
    // Rows changed by the latest insert, update or delete.
    int Changes() const;

    const std::string& path() const { return path_; }
    sqlite3* handle() const { return db_; }
    // How many distinct texts have been compiled into the cache (the reuse is observable).
    std::size_t CachedStatementCount() const { return cache_.size(); }

    // True while a Transaction on this connection is open.
    bool InTransaction() const { return transactionDepth_ > 0; }

    // Called before every statement that writes and before every commit, on every connection. Only the
    // crash trials set it: they end the process there to see what a kill between two writes leaves.
    static std::function<void()>& WriteHook();

private:
    friend class Transaction;
    struct Cached {
        std::unique_ptr<Statement> statement;
        bool inUse = false;
    };
    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Cached, std::less<>> cache_;
    int transactionDepth_ = 0;
    // Work to do once the outermost transaction has committed; dropped with what it belongs to on rollback.
    std::vector<std::function<void()>> afterCommit_;
};

// Makes a change of several rows whole: every write between the constructor and Commit() reaches the file
// together or not at all, and the guard rolls back unless Commit() was called (an exception, a failed write).
// Guards nest: an inner one is a savepoint of the outer, and only the outermost commit reaches the file.
//
// What the change does to the game's memory is handed to Commit() and runs once the outermost transaction has
// committed, so a failed write leaves the memory as it leaves the file. Without an open outer transaction that
// is at once.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit(std::function<void()> then = {});

private:
    Database& database_;
    std::size_t queuedBefore_;
    bool done_ = false;
};

}  // namespace engine
