// dbpack OUT.sqlite IN1.sql IN2.sql ...
//
// Builds one packaged database file from readable SQL sources, run in the order given. The file is built
// under a temporary name next to OUT and renamed into place only when every statement has run, so an
// interrupted or failed build never leaves a half-filled database under the name the game ships.

#include <sqlite3.h>

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Failure {
    std::string message;
};

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return text.str();
}

// Line of the first character that is not blank at or after `offset`, so a message points at the
// statement itself rather than at the blank lines or comments before it.
int LineAt(const std::string& text, std::size_t offset) {
    while (offset < text.size() && (text[offset] == ' ' || text[offset] == '\t' || text[offset] == '\n' ||
                                    text[offset] == '\r')) {
        ++offset;
    }
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

// Runs every statement of one SQL file. Statements are stepped one by one (not sqlite3_exec) so that an
// error can name the line it starts on.
std::optional<Failure> RunFile(sqlite3* db, const fs::path& file) {
    const auto text = ReadWhole(file);
    if (!text) {
        return Failure{fmt::format("{}: cannot read the file", file.string())};
    }
    const char* const begin = text->c_str();
    const char* next = begin;
    while (*next != '\0') {
        const std::size_t offset = static_cast<std::size_t>(next - begin);
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, next, -1, &stmt, &tail) != SQLITE_OK) {
            return Failure{fmt::format("{}:{}: {}", file.string(), LineAt(*text, offset), sqlite3_errmsg(db))};
        }
        next = tail;
        if (stmt == nullptr) {
            continue;  // only blanks or comments were left
        }
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
        }
        std::optional<Failure> failure;
        if (rc != SQLITE_DONE) {
            failure = Failure{fmt::format("{}:{}: {}", file.string(), LineAt(*text, offset), sqlite3_errmsg(db))};
        }
        sqlite3_finalize(stmt);
        if (failure) {
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<Failure> Exec(sqlite3* db, const char* sql, const fs::path& out) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Failure failure{fmt::format("{}: {}", out.string(), error != nullptr ? error : sqlite3_errmsg(db))};
        sqlite3_free(error);
        return failure;
    }
    return std::nullopt;
}

std::optional<Failure> Build(const fs::path& temp, const fs::path& out, const std::vector<fs::path>& inputs) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Failure failure{fmt::format("{}: cannot create: {}", temp.string(),
                                    db != nullptr ? sqlite3_errmsg(db) : "out of memory")};
        sqlite3_close(db);
        return failure;
    }
    // One transaction for the whole file: much faster than one per insert, and nothing of a failed build
    // is ever committed. The rollback journal stays in memory: a failed build is thrown away whole, and
    // no journal file can outlive a killed build and be replayed into the next one.
    std::optional<Failure> failure = Exec(db, "PRAGMA journal_mode = MEMORY", out);
    if (!failure) {
        failure = Exec(db, "BEGIN", out);
    }
    for (const auto& input : inputs) {
        if (failure) {
            break;
        }
        failure = RunFile(db, input);
    }
    if (!failure) {
        failure = Exec(db, "COMMIT", out);
    }
    if (sqlite3_close(db) != SQLITE_OK && !failure) {
        failure = Failure{fmt::format("{}: cannot close the database", temp.string())};
    }
    return failure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: dbpack OUT.sqlite IN1.sql [IN2.sql ...]\n");
        return 2;
    }
    const fs::path out = argv[1];
    std::vector<fs::path> inputs(argv + 2, argv + argc);
    fs::path temp = out;
    temp += ".part";

    std::error_code ignored;
    fs::remove(temp, ignored);  // left over from a build that was killed
    fs::remove(fs::path(temp) += "-journal", ignored);
    if (!out.parent_path().empty()) {
        fs::create_directories(out.parent_path(), ignored);
    }

    std::optional<Failure> failure = Build(temp, out, inputs);
    if (!failure) {
        std::error_code renamed;
        fs::rename(temp, out, renamed);
        if (renamed) {
            failure = Failure{fmt::format("{}: cannot move the built file into place: {}", out.string(),
                                          renamed.message())};
        }
    }
    if (failure) {
        fs::remove(temp, ignored);
        fmt::print(stderr, "dbpack: {}\n", failure->message);
        return 1;
    }
    return 0;
}
