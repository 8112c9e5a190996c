// The record layer against the SQLite C library used by hand: reading the profile by key and writing it
// back, the two things the game does with a player record on every start and every change.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "startup/DBUserInfo.h"
#include "store/DatabaseManager.h"
#include "store/Table.h"
#include "startup/users.h"

namespace {

namespace fs = std::filesystem;

// Sets up a temporary data folder with one player row in it and keeps that row's uid as the key
// for the benchmarks. Each benchmark builds its own before its loop, so the setup is not timed.
struct Installed {
    std::string folder;
    int uid = 0;
    Installed() {
        std::string pattern = (fs::temp_directory_path() / "hy-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder = pattern;
        engine::Log::SetStderrEnabled(false);
        engine::ProcessState::ResetAll();
        engine::Application::SetPersistentDataPath(folder);
        // The data path has to be set by now, so that the manager works in the temporary folder.
        DatabaseManager::sharedManager(true);
        DBUserInfo p;
        p.UDID = "deviceUDID";
        p.coins = 1800;
        p.bucks = 24;
        p.level = 1;
        p.active_screenid = 1;
        uid = p.InsertIntoDatabase();
    }
    ~Installed() {
        // The process state is reset first, so that the folder is removed only after the game's
        // side has been torn down.
        engine::ProcessState::ResetAll();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string Player() const { return folder + "/scores.sqlite"; }
};

void BM_ReadProfile_Store(benchmark::State& state) {
    Installed installed;
    for (auto _ : state) {
        // A new record per iteration, as in the direct version, so both sides pay for constructing
        // it.
        DBUserInfo p;
        store::Table<users>::ReadInto(p, installed.uid);
        benchmark::DoNotOptimize(p.coins);
    }
}

void BM_ReadProfile_Direct(benchmark::State& state) {
    Installed installed;
    sqlite3* db = nullptr;
    sqlite3_open_v2(installed.Player().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    // Prepared once outside the loop, so an iteration pays for binding, stepping and resetting but
    // not for parsing SQL.
    sqlite3_prepare_v2(db,
                       "SELECT uid,UDID,coins,bucks,experience,active_screenid,level,last_visited FROM users WHERE uid = ?",
                       -1, &st, nullptr);
    for (auto _ : state) {
        DBUserInfo p;
        sqlite3_bind_int(st, 1, installed.uid);
        while (sqlite3_step(st) == SQLITE_ROW) {
            p.uid = sqlite3_column_int(st, 0);
            // For NULL, sqlite3_column_text returns a null pointer, which must not be assigned to
            // a std::string; the field then keeps its initial value.
            if (sqlite3_column_type(st, 1) != SQLITE_NULL)
                p.UDID = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            p.coins = sqlite3_column_int(st, 2);
            p.bucks = sqlite3_column_int(st, 3);
            p.experience = sqlite3_column_int(st, 4);
            p.active_screenid = sqlite3_column_int(st, 5);
            p.level = sqlite3_column_int(st, 6);
            p.last_visited = sqlite3_column_int(st, 7);
        }
        // A stepped statement must be reset before it can be bound again, so the next iteration
        // depends on this.
        sqlite3_reset(st);
        benchmark::DoNotOptimize(p.coins);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void BM_WriteProfile_Store(benchmark::State& state) {
    Installed installed;
    DBUserInfo p;
    store::Table<users>::ReadInto(p, installed.uid);
    for (auto _ : state) {
        // Changes one field each time, so successive updates carry different data; the direct
        // version counts up likewise.
        ++p.last_visited;
        store::Table<users>::UpdateRecord(p);
    }
}

void BM_WriteProfile_Direct(benchmark::State& state) {
    Installed installed;
    // The store's connection is closed first so both sides write through exactly one connection.
    DatabaseManager::OnApplicationQuit();
    sqlite3* db = nullptr;
    sqlite3_open_v2(installed.Player().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE users SET UDID = ?,coins = ?,bucks = ?,experience = ?,active_screenid = ?,level = ?,"
                       "last_visited = ? WHERE uid = ?",
                       -1, &st, nullptr);
    int lastVisited = 0;
    for (auto _ : state) {
        // SQLITE_TRANSIENT makes SQLite copy the text at each bind, so that copy is part of the
        // measured cost.
        sqlite3_bind_text(st, 1, "deviceUDID", -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, 1800);
        sqlite3_bind_int(st, 3, 24);
        sqlite3_bind_int(st, 4, 0);
        sqlite3_bind_int(st, 5, 1);
        sqlite3_bind_int(st, 6, 1);
        sqlite3_bind_int(st, 7, ++lastVisited);
        sqlite3_bind_int(st, 8, installed.uid);
        // No transaction is opened around the loop, so each update commits by itself and the
        // commit is included in the time.
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    // The statement goes before the connection, because sqlite3_close fails while one is still
    // unfinalized.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// These four use the library's own timing, so whatever stands inside a loop body is measured.
BENCHMARK(BM_ReadProfile_Store);
BENCHMARK(BM_ReadProfile_Direct);
BENCHMARK(BM_WriteProfile_Store);
BENCHMARK(BM_WriteProfile_Direct);

}  // namespace
