// One month of play (feed, the fruit's flight, the question answered, the bars and the reaction, an advert
// closed when one comes) with every frame it takes, next to the same row writes made directly through the
// SQLite C library on a copy of the same files: what the month costs beyond what its saving costs.
//
// The writes are the month's own: a first, untimed pass plays the same year with SQLite's trace on the
// game's player connection and with prefs.sqlite read before and after each month; the baseline replays
// them, statement by statement, transaction by transaction.
//
//   build/bench/bench_play_month
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"

namespace {

namespace fs = std::filesystem;
constexpr int kMonths = 12;  // a year: one of its months raises the dragon a level

using namespace bench_game;

void PlayMonth() {
    if (!TickUntil(FeedReady) || !Press(app::ReadParenting()->feed))
        throw std::runtime_error("no feed button to press");
    if (!TickUntil([](const app::ParentingView& p) { return p.questionShown && p.answers[0].interactable; }) ||
        !Press(app::ReadParenting()->answers[0]))
        throw std::runtime_error("no question to answer: " + app::ToJson(app::ReadScene()).substr(0, 3000));
    if (!TickUntil(FeedReady)) throw std::runtime_error("the month did not end: " + app::ToJson(app::ReadScene()));
}

struct Month {
    std::vector<std::string> playerSql;                    // in order, BEGIN and COMMIT included
    std::map<std::string, std::string> prefsChanged;       // key -> "kind|value"
};

std::map<std::string, std::string> ReadPrefs(const std::string& path) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + "|" +
            reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

int Trace(unsigned, void* context, void* statement, void*) {
    auto* month = static_cast<Month*>(context);
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql) {
        std::string text(sql);
        sqlite3_free(sql);
        if (text.rfind("SELECT", 0) != 0 && text.rfind("PRAGMA", 0) != 0) month->playerSql.push_back(text);
    }
    return 0;
}

// The untimed pass: the year's writes, month by month, and the files as they were before its first month.
std::vector<Month> RecordYear(const std::string& folder, const std::string& snapshot) {
    StartAndHatch(folder);
    TickUntil(FeedReady);
    sqlite3* player = store::Connection(store::DatabaseFile::Player).handle();
    fs::create_directories(snapshot);
    for (const char* name : {"scores.sqlite", "prefs.sqlite"}) {
        sqlite3* db = nullptr;
        sqlite3_open((folder + "/" + name).c_str(), &db);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        fs::copy_file(folder + "/" + name, snapshot + "/" + name, fs::copy_options::overwrite_existing);
    }
    std::vector<Month> year(kMonths);
    for (Month& month : year) {
        const auto before = ReadPrefs(folder + "/prefs.sqlite");
        sqlite3_trace_v2(player, SQLITE_TRACE_STMT, Trace, &month);
        PlayMonth();
        sqlite3_trace_v2(player, 0, nullptr, nullptr);
        for (const auto& [key, value] : ReadPrefs(folder + "/prefs.sqlite"))
            if (!before.count(key) || before.at(key) != value) month.prefsChanged[key] = value;
    }
    engine::ProcessState::ResetAll();
    return year;
}

void BM_MonthOfPlay(benchmark::State& state) {
    Folder folder;
    long writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        StartAndHatch(folder.path());
        Frames() = 0;
        state.ResumeTiming();
        for (int m = 0; m < kMonths; ++m) PlayMonth();
        benchmark::DoNotOptimize(writes += Frames());
    }
    state.counters["frames_per_month"] = static_cast<double>(Frames()) / kMonths;
    state.counters["months"] = kMonths;
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_MonthOfPlay)->Unit(benchmark::kMillisecond)->Iterations(5);

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db));
}

void BM_MonthDirectWrites(benchmark::State& state) {
    Folder recording, snapshot, replay;
    const std::vector<Month> year = RecordYear(recording.path(), snapshot.path());
    std::size_t statements = 0;
    for (const Month& m : year) statements += m.playerSql.size() + m.prefsChanged.size();
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* name : {"scores.sqlite", "prefs.sqlite"})
            fs::copy_file(snapshot.path() + "/" + name, replay.path() + "/" + name,
                          fs::copy_options::overwrite_existing);
        fs::remove(replay.path() + "/prefs.sqlite-wal");
        fs::remove(replay.path() + "/prefs.sqlite-shm");
        // On the disk before the clock runs, as the game's own files are after its start: otherwise the
        // first write of the month would also pay for flushing the copies.
        for (const char* name : {"scores.sqlite", "prefs.sqlite", ""}) {
            const int fd = ::open((replay.path() + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        sqlite3 *player = nullptr, *prefs = nullptr;
        sqlite3_open((replay.path() + "/scores.sqlite").c_str(), &player);
        sqlite3_open((replay.path() + "/prefs.sqlite").c_str(), &prefs);
        Exec(prefs, "PRAGMA journal_mode=WAL");
        Exec(prefs, "PRAGMA synchronous=NORMAL");
        sqlite3_stmt* upsert = nullptr;
        sqlite3_prepare_v2(prefs,
                           "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, &upsert, nullptr);
        // Compiled before the clock runs, as the game's own statements are compiled once and cached.
        std::vector<std::vector<sqlite3_stmt*>> compiled;
        for (const Month& m : year) {
            compiled.emplace_back();
            for (const std::string& sql : m.playerSql) {
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(player, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
                    throw std::runtime_error(sql + ": " + sqlite3_errmsg(player));
                compiled.back().push_back(st);
            }
        }
        state.ResumeTiming();
        for (std::size_t k = 0; k < year.size(); ++k) {
            const Month& m = year[k];
            for (sqlite3_stmt* st : compiled[k])
                if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(player));
            for (const auto& [key, kindValue] : m.prefsChanged) {
                const auto bar = kindValue.find('|');
                sqlite3_reset(upsert);
                sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(upsert, 2, kindValue.substr(0, bar).c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(upsert, 3, kindValue.substr(bar + 1).c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(upsert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(prefs));
            }
        }
        state.PauseTiming();
        for (auto& month : compiled)
            for (sqlite3_stmt* st : month) sqlite3_finalize(st);
        sqlite3_finalize(upsert);
        sqlite3_close(prefs);
        sqlite3_close(player);
        state.ResumeTiming();
    }
    state.counters["statements_per_month"] = static_cast<double>(statements) / kMonths;
    state.counters["months"] = kMonths;
}
BENCHMARK(BM_MonthDirectWrites)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
