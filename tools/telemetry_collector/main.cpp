// Telemetry collector: stands in for the game's server on a developer's machine. It listens on 127.0.0.1,
// takes the five report kinds the game sends, prints each report as one line and keeps it in SQLite.

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <sqlite3.h>

#include "common/LoopbackHttpServer.h"
#include "sdk/JsonQuote.h"

namespace {

// Turns each accepted GET request into one database row and one console line. main parses the
// options, blocks the stop signals, opens the store and hands the server a handler, then sleeps
// until a signal arrives. The handler checks method, folder and table name, formats the fields,
// and then, under one mutex, writes the row and prints the line. That mutex also guards the single
// prepared insert that all requests share.
constexpr std::string_view kFolder = "/hatchlingyard/";
// Matched against everything after the folder, exactly and with case, so "rewarded_ad_status/"
// gets a 404.
const std::set<std::string, std::less<>> kTables = {
    "send_unpaid_user_session_activity", "send_unpaid_user_current_status", "send_unpaid_user_battle_status",
    "rewarded_ad_status", "cross_promo_ad_status",
};

// Plain text that nothing generates: the default port and file repeat Options, the table names
// repeat kTables and the columns repeat the CREATE TABLE in ReportStore, so change them together.
constexpr const char* kHelp = R"(telemetry_collector: receives the game's telemetry reports on 127.0.0.1

Usage: telemetry_collector [--port N] [--db FILE]

  --port N    port to listen on, on 127.0.0.1 only (default 8765; 0 picks a free one)
  --db FILE   SQLite file the reports are stored in (default telemetry.sqlite; created when missing)
  --help      this text

Point the game at it with, in its configuration file:

  [telemetry]
  server_url = "http://127.0.0.1:8765/"

It answers GET /hatchlingyard/<table>?<query> for the tables
  send_unpaid_user_session_activity, send_unpaid_user_current_status,
  send_unpaid_user_battle_status, rewarded_ad_status, cross_promo_ad_status
with 200, and every other path with 404 (other methods get 405).

Each report is printed as one line on standard output:
  <received time, UTC> <table> <name>=<value> ...
with the query's fields percent-decoded and in the order they arrived; a value holding a space, a quote,
a backslash or a control character is printed in double quotes with C-style escapes.

Each report is also one row of the table "reports" in the SQLite file:
  id           INTEGER PRIMARY KEY
  received_at  TEXT     UTC time, such as 2024-05-01T12:00:00Z
  table_name   TEXT     the report kind (the last part of the path)
  udid         TEXT     the value of the first "udid" field, or NULL
  fields       TEXT     JSON object of the decoded fields, in arrival order
  raw_query    TEXT     the query exactly as received
For example:
  sqlite3 telemetry.sqlite "SELECT received_at, json_extract(fields, '$.Total_Sessions')
                            FROM reports WHERE table_name = 'send_unpaid_user_current_status'"

Stop it with Ctrl-C (or SIGTERM).
)";

// The handler calls this before taking the mutex, hence gmtime_r, which fills the caller's own
// struct instead of a shared one. Times are whole seconds, so several rows may carry the same one.
std::string UtcNow() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// A value as shown on the console: bare when that is unambiguous, else quoted with escapes.
std::string ShownValue(std::string_view v) {
    // Bytes are read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and count
    // as control characters. An empty value is plain and prints as nothing.
    bool plain = true;
    for (unsigned char c : v)
        if (c <= 0x20 || c == '"' || c == '\\' || c == 0x7F) plain = false;
    if (plain) return std::string(v);
    std::string out = "\"";
    // For example, a "b" becomes "a \"b\"" and the byte 1 becomes \x01. Escaping newlines is what
    // keeps a report on one line.
    for (unsigned char c : v) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) out += fmt::format("\\x{:02x}", c);
        else out.push_back(static_cast<char>(c));
    }
    return out + "\"";
}

// Owns the connection and one insert statement reused for every row. Add rebinds that statement,
// so calls to it must not overlap.
class ReportStore {
public:
    // Rows of earlier runs are kept. If anything here throws, the destructor does not run, so Fail
    // closes the connection itself; the insert is prepared last, so there is never a statement
    // left to finalize.
    explicit ReportStore(const std::string& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) Fail("cannot open " + file);
        Exec("CREATE TABLE IF NOT EXISTS reports("
             "id INTEGER PRIMARY KEY, received_at TEXT NOT NULL, table_name TEXT NOT NULL, udid TEXT, "
             "fields TEXT NOT NULL, raw_query TEXT NOT NULL)");
        if (sqlite3_prepare_v2(db_,
                               "INSERT INTO reports(received_at, table_name, udid, fields, raw_query) "
                               "VALUES(?, ?, ?, ?, ?)",
                               -1, &insert_, nullptr) != SQLITE_OK)
            Fail("cannot prepare the insert");
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    ~ReportStore() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }

    // Returns false (with SQLite's message in `error`) when the row could not be written.
    bool Add(const std::string& when, const std::string& table, const hytools::HttpRequest& r, std::string& error) {
        std::string json = "{";
        // Points into the request, which outlives this call. With udid=a&udid=b the column gets a,
        // while the JSON keeps both fields.
        const std::string* udid = nullptr;
        for (const auto& [name, value] : r.query) {
            // Only the opening brace is there before the first field, so a longer string means a
            // comma is due.
            if (json.size() > 1) json += ",";
            json += sdk::JsonQuote(name) + ":" + sdk::JsonQuote(value);
            if (!udid && name == "udid") udid = &value;
        }
        json += "}";
        // SQLite rejects new bindings on a statement that has been stepped but not reset. Doing it
        // here also covers a previous insert that failed.
        sqlite3_reset(insert_);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the statement holds no pointer to
        // strings that are gone after this call.
        sqlite3_bind_text(insert_, 1, when.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 2, table.c_str(), -1, SQLITE_TRANSIENT);
        // An empty udid field is stored as an empty string; NULL means the report had no such
        // field.
        if (udid)
            sqlite3_bind_text(insert_, 3, udid->c_str(), static_cast<int>(udid->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(insert_, 3);
        sqlite3_bind_text(insert_, 4, json.c_str(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 5, r.rawQuery.c_str(), static_cast<int>(r.rawQuery.size()), SQLITE_TRANSIENT);
        // An insert returns no rows, so SQLITE_DONE is the only success.
        if (sqlite3_step(insert_) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            return false;
        }
        return true;
    }

private:
    [[noreturn]] void Fail(const std::string& what) {
        // The message is built before closing because its text belongs to the connection. The
        // handle is null when SQLite could not allocate it.
        std::string message = what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(message);
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

struct Options {
    int port = 8765;
    std::string db = "telemetry.sqlite";
};

// Exits with a message on a bad command line.
Options ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i onto the value, so the loop's own increment then steps past it.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(fmt::format("{} needs a value", a));
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            std::exit(0);
        } else if (a == "--port") {
            std::string v = value();
            std::size_t used = 0;
            // When stoi throws, port stays -1 and the check below rejects it, even for an empty
            // string, where used equals the size. For "80x" used is 2 of 3, so trailing characters
            // are refused too.
            int port = -1;
            try {
                port = std::stoi(v, &used);
            } catch (const std::exception&) {
            }
            if (used != v.size() || port < 0 || port > 65535)
                throw std::invalid_argument(fmt::format("--port wants a number from 0 to 65535, not \"{}\"", v));
            o.port = port;
        } else if (a == "--db") {
            o.db = value();
            if (o.db.empty()) throw std::invalid_argument("--db wants a file name");
        } else {
            throw std::invalid_argument(fmt::format("unknown option \"{}\" (see --help)", a));
        }
    }
    return o;
}

}  // namespace

// Exit status is 2 for a bad command line, 1 for a failure while starting or running, and 0 after
// a stop signal.
int main(int argc, char** argv) {
    Options options;
    try {
        options = ParseArgs(argc, argv);
    } catch (const std::exception& e) {
        fmt::print(stderr, "telemetry_collector: {}\n", e.what());
        return 2;
    }

    // The signals are taken by sigwait below; blocked before any thread starts so every thread inherits it.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // The handler captures the store and the mutex by reference. Declared before the server,
        // they are destroyed after it, also when an exception unwinds this block.
        ReportStore store(options.db);
        std::mutex mutex;  // one report at a time: the console line and its row stay together
        hytools::LoopbackHttpServer server(
            [&](const hytools::HttpRequest& r) -> hytools::HttpResponse {
                if (r.method != "GET") return {405, "only GET\n"};
                std::string_view path = r.path;
                // substr shortens itself on a path shorter than the folder, so this cannot throw;
                // once the prefix matches, the next substr is in range too.
                if (path.substr(0, kFolder.size()) != kFolder) return {404, "not found\n"};
                std::string table(path.substr(kFolder.size()));
                if (!kTables.count(table)) return {404, "not found\n"};

                std::string when = UtcNow();
                std::string line = when + " " + table;
                for (const auto& [name, value] : r.query) {
                    line += ' ';
                    line += ShownValue(name);
                    line += '=';
                    line += ShownValue(value);
                }
                std::lock_guard lock(mutex);
                std::string error;
                // Stored first and printed after, so a line on standard output means its row was
                // written.
                if (!store.Add(when, table, r, error)) {
                    fmt::print(stderr, "telemetry_collector: cannot store a {} report: {}\n", table, error);
                    return {500, "cannot store the report\n"};
                }
                fmt::print("{}\n", line);
                // Output to a pipe or file is buffered in blocks; flushing shows each report at
                // once.
                std::fflush(stdout);
                return {200, "OK\n"};
            },
            static_cast<std::uint16_t>(options.port));
        // Prints the server's own address rather than options.port, which may be 0 for a free
        // port.
        fmt::print("telemetry_collector listening on {} (reports go to {})\n", server.BaseUrl(), options.db);
        std::fflush(stdout);

        int signal = 0;
        // A blocked signal that arrived during startup stays pending, so this returns at once
        // instead of missing it.
        sigwait(&stopSignals, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        fmt::print(stderr, "telemetry_collector: {}\n", e.what());
        return 1;
    }
    return 0;
}
