#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "support/TempDataDir.h"

namespace store_test {

using RawRow = std::vector<std::optional<std::string>>;

// Reads a file with SQLite directly, on a connection of its own, so what the store wrote is checked
// without going through the store's own mapping. `values` are bound to the query's parameters in order.
inline std::vector<RawRow> RawQuery(const std::string& path, const std::string& sql,
                                    std::initializer_list<std::int64_t> values = {}) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    int index = 1;
    for (std::int64_t value : values) sqlite3_bind_int64(st, index++, value);
    std::vector<RawRow> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        RawRow row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_NULL) row.emplace_back(std::nullopt);
            else row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        }
        rows.push_back(std::move(row));
    }
    // A read that stopped on an error must not pass for a file without the rows.
    std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!message.empty()) throw std::runtime_error(message + " in " + path);
    return rows;
}

// Changes a file with SQLite directly, as damage or an older version of the game would have left it.
inline void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(message + " running " + sql);
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string PackagedFolder() { return HY_TEST_BINARY_DIR "/packaged"; }

// A fresh data folder with the build's packaged databases as the packaged files.
struct StoreFolder {
    testing_support::TempDataDir data;
    StoreFolder() { engine::Application::SetPackagedFilesPath(PackagedFolder()); }
    std::string File(const std::string& name) const { return data.path() + "/" + name; }
};

}  // namespace store_test
