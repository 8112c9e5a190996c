// Start of the game up to the first frame of the loading screen, from an empty data folder (cold: the
// packaged files are placed, the profile and the first dragon created) and from an installed one (warm),
// next to the same file work and SQL done directly through the SQLite C library.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "sdk/RemoteConfigService.h"

namespace {

namespace fs = std::filesystem;
// Each iteration times only the start itself; the fresh process and the emptied folder before it are not
// part of what a player waits for.
using Clock = std::chrono::steady_clock;
// Converts a clock difference to floating-point seconds, the unit SetIterationTime expects; 2500
// microseconds becomes 0.0025.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Owns one temporary directory for the length of a benchmark: the constructor creates it and the
// destructor deletes it with its contents. Connections into it should be closed before it goes
// away, which is why the benchmarks declare their Folder first.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "hy-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer; the finished name is then in pattern.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, which
        // matters inside a destructor.
        fs::remove_all(path_, ec);
    }
    // A copy would hold the same path, and the first of the two destructors would delete the
    // directory under the other.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& path() const { return path_; }
    // Removes the entries but keeps the directory itself, so the path handed out earlier stays
    // valid for the next cold start. Unlike the destructor, it throws if a removal fails.
    void Empty() const {
        for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
    }

private:
    std::string path_;
};

// A fresh process as far as the game can tell, pointed at `folder`; its own work is not timed.
void FreshProcess(const Folder& folder) {
    // The reset comes before the settings below, so that these are made for the new run and not
    // for the one just ended.
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    engine::Application::SetPersistentDataPath(folder.path());
    sdk::RemoteConfigBehaviour held;
    held.holdAnswers = true;
    sdk::RemoteConfigService::Configure(held);
}

void GameStart() {
    content::BuildMainScene();
    engine::Engine::Instance().Tick(1.0 / 60);
}

// The argument picks the case: 1 empties the folder before each timed start, 0 leaves the files of
// the previous start in place.
void BM_GameStart(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    Folder folder;
    FreshProcess(folder);
    // This untimed start fills the folder, so that the first warm iteration already finds an
    // installed game.
    GameStart();
    for (auto _ : state) {
        FreshProcess(folder);
        // Emptying follows the reset in FreshProcess, so the old run is torn down before its files
        // are deleted.
        if (cold) folder.Empty();
        const auto begin = Clock::now();
        GameStart();
        // Only the span since begin is reported; the reset and the emptying above fall outside it.
        state.SetIterationTime(Seconds(Clock::now() - begin));
    }
    engine::ProcessState::ResetAll();
}

// ---- the same work, straight through the C library ------------------------------------------------------

struct Connections {
    // Handles are added by Open and closed together by the destructor. Statements on them must be
    // finalized by then, because sqlite3_close refuses a connection that still has some.
    std::vector<sqlite3*> open;
    ~Connections() {
        for (sqlite3* db : open) sqlite3_close(db);
    }
    sqlite3* Open(const std::string& path, int flags) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) throw std::runtime_error(path);
        open.push_back(db);
        return db;
    }
};

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

// Steps through every row; binds the given integers first.
int Run(sqlite3* db, const char* sql, std::initializer_list<int> values = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    // SQLite numbers parameters from 1, so {0, 4} binds 0 to the first question mark and 4 to the
    // second.
    int index = 1;
    for (int v : values) sqlite3_bind_int(st, index++, v);
    int rows = 0;
    int first = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The result is the first column of the first row, or 0 when there are no rows; callers
        // use it as an id.
        if (rows++ == 0) first = sqlite3_column_int(st, 0);
        // Asking for each column as text makes SQLite decode the values, so the rows are really
        // read and not just stepped over.
        for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    }
    sqlite3_finalize(st);
    return first;
}

// Runs a prepared write once; a baseline that silently skipped its writes would flatter the game.
void StepOnce(sqlite3* db, sqlite3_stmt* st) {
    // A failed prepare leaves a null statement, which is turned into an error code here and so
    // ends in the throw below. The statement is finalized on both paths, so callers must not use
    // it afterwards.
    const int rc = st ? sqlite3_step(st) : SQLITE_MISUSE;
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

// Installs one packaged database: checks it, writes a copy under a temporary name, flushes it and
// renames it into place. The connection used for the check stays open in `c`.
void PlaceFile(const std::string& folder, const std::string& name, Connections& c) {
    const std::string packaged = engine::Application::PackagedFilesPath() + "/" + name;
    std::ifstream in(packaged, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header is 15 characters plus a terminating zero, hence 16 bytes. A missing file reads as
    // empty and is refused by the size test, which also keeps memcmp within the buffer.
    if (bytes.size() < 16 || std::memcmp(bytes.data(), "SQLite format 3", 16) != 0) throw std::runtime_error(packaged);
    sqlite3* check = c.Open(packaged, SQLITE_OPEN_READONLY);
    Run(check, "SELECT count(*) FROM sqlite_master");
    const std::string target = folder + "/" + name;
    const std::string temporary = target + ".part";
    // O_TRUNC discards what an interrupted earlier copy may have left under the temporary name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure. The flush has to come before the rename, or a crash could
    // leave the final name on incomplete data.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
        throw std::runtime_error(temporary);
    ::close(fd);
    // Both names are in the same folder, so the rename replaces the target in one step, and a
    // reader sees either no new file or a complete one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) throw std::runtime_error(target);
    // The rename is a change to the directory, so the directory is flushed as well to make the new
    // name survive a crash.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// Leaves its connections open in `c`, as the game keeps its own until the process ends.
void DirectStart(const std::string& folder, bool cold, Connections& c) {
    sqlite3* prefs = c.Open(folder + "/prefs.sqlite", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // In WAL mode, synchronous=NORMAL flushes at checkpoints rather than on each commit, so these
    // two settings together decide what the small writes to prefs cost.
    Exec(prefs, "PRAGMA journal_mode=WAL");
    Exec(prefs, "PRAGMA synchronous=NORMAL");
    Exec(prefs, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    Run(prefs, "SELECT key, kind, value FROM prefs");
    if (cold) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(prefs, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &st, nullptr);
        // SQLITE_STATIC tells SQLite not to copy the text, which is fine for literals because they
        // outlive the statement.
        sqlite3_bind_text(st, 1, "DBversion", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 3, 1.0);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }

    // Index 0 is the catalogue and index 1 the player's database; the code below relies on this
    // order.
    sqlite3* files[2] = {};
    const char* names[2] = {"scores-A.sqlite", "scores.sqlite"};
    for (int i = 0; i < 2; ++i) {
        // The copy must precede the open: SQLITE_OPEN_CREATE would otherwise make an empty
        // database, and the rename would then replace the file beneath a live connection.
        if (cold) PlaceFile(folder, names[i], c);
        files[i] = c.Open(folder + "/" + names[i], SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // SQLite opens files lazily; this query forces it to read the file and parse the schema.
        Run(files[i], "SELECT count(*) FROM sqlite_master");
    }
    sqlite3* player = files[1];
    constexpr const char* kUser =
        "SELECT uid, UDID, coins, bucks, experience, active_screenid, level, last_visited FROM users";
    constexpr const char* kUserByKey =
        "SELECT uid, UDID, coins, bucks, experience, active_screenid, level, last_visited FROM users WHERE uid = ?";
    constexpr const char* kLevel =
        "SELECT levelid, experience, bonous_Coins, bonous_bucks, c1, c2, c3, c4, c5 FROM levels WHERE levelid = ?";
    // Gives the stored player's uid on a warm start; on a cold one the insert below supplies it.
    int uid = Run(player, kUser);
    const int now = static_cast<int>(std::time(nullptr));
    if (cold) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(player,
                           "INSERT INTO users (UDID, coins, bucks, experience, active_screenid, level, last_visited) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, "deviceUDID", -1, SQLITE_STATIC);
        const int values[] = {1800, 24, 0, 1, 1, now};
        // Parameter 1 is the UDID, so the integers start at 2: i = 0 binds 1800 coins to parameter
        // 2, and i = 5 binds `now` to parameter 7.
        for (int i = 0; i < 6; ++i) sqlite3_bind_int(st, i + 2, values[i]);
        sqlite3_step(st);
        sqlite3_finalize(st);
        uid = static_cast<int>(sqlite3_last_insert_rowid(player));
    }
    Run(player, kUserByKey, {uid});
    Run(player, kLevel, {1});
    Run(player, kLevel, {2});
    if (!cold) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(player,
                           "UPDATE users SET UDID = ?, coins = ?, bucks = ?, experience = ?, active_screenid = ?, "
                           "level = ?, last_visited = ? WHERE uid = ?",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, "deviceUDID", -1, SQLITE_STATIC);
        const int values[] = {1800, 24, 0, 1, 1, now, uid};
        // The seventh value, at i = 6, lands on parameter 8, the uid in the WHERE clause.
        for (int i = 0; i < 7; ++i) sqlite3_bind_int(st, i + 2, values[i]);
        sqlite3_step(st);
        sqlite3_finalize(st);
        Run(player, kLevel, {1});
        Run(player, kLevel, {2});
    }

    // The first dragon on a first start, then the dragons and the question bank loaded into memory.
    if (cold) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(player,
                           "INSERT INTO my_product (productid, screenid, my_name, time_stamp, my_level, my_tier, "
                           "my_pieces, cost, c1, c2, c3, c4, c5, c6, c7, c8, c9) "
                           "VALUES (2358, 1, 'Ember', ?, 6, 0, 0, 0, '0,1', '9', '0,0,0', 0, 0, 0, 0, 0, 0)",
                           -1, &st, nullptr);
        sqlite3_bind_int(st, 1, now);
        StepOnce(player, st);
        // Must be read before the next insert on this connection, which changes the last row id.
        // It links the fighter row and the saved selection to this product.
        const int myProductId = static_cast<int>(sqlite3_last_insert_rowid(player));
        sqlite3_prepare_v2(player,
                           "INSERT INTO my_fighter (my_productid, productid, battleid, fighter_name, fighter_level, "
                           "power, attack, defence, health, speed, skills, energy, ownership, team_info, "
                           "winloose_count, equipment, locked, c1, c2, c3, c4, c5, c6, c7, c8, c9) "
                           "VALUES (?, 2358, 0, 'Mikeey', 1, 120, 100, 70, 160, 50, '8101-1,8102-0,8103-0', 0, 1, "
                           "'', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                           -1, &st, nullptr);
        sqlite3_bind_int(st, 1, myProductId);
        StepOnce(player, st);
        Run(player, "SELECT * FROM my_product WHERE my_productid = ?", {myProductId});
        Run(player, "SELECT * FROM my_fighter WHERE my_productid = ?", {myProductId});
        sqlite3_prepare_v2(prefs, "INSERT INTO prefs(key, kind, value) VALUES('SelectedMyProductId', 'int', ?1)", -1,
                           &st, nullptr);
        sqlite3_bind_int(st, 1, myProductId);
        StepOnce(prefs, st);
    }
    sqlite3* catalogue = files[0];
    // Both bounds are exclusive, so integer levels 1 to 3 match.
    Run(catalogue, "SELECT * FROM product_info WHERE level > ? AND level < ? ORDER BY level ASC", {0, 4});
    Run(catalogue, "SELECT * FROM fighter_info ORDER BY productid ASC");
    Run(catalogue, "SELECT * FROM fighter_update ORDER BY fighter_update_id ASC");
    Run(catalogue, "SELECT * FROM fighter_evolve");
    // Takes the first column of the first matching row as the my_productid for the two lookups
    // that follow.
    const int owned = Run(player, "SELECT * FROM my_product WHERE screenid = ?", {1});
    Run(player, "SELECT * FROM my_product WHERE my_productid = ?", {owned});
    Run(player, "SELECT * FROM my_fighter WHERE my_productid = ?", {owned});
    // The same three skill ids appear in the skills text of the fighter inserted on a cold start.
    for (int skill : {8101, 8102, 8103}) Run(player, "SELECT * FROM skills WHERE skillid = ?", {skill});
    Run(catalogue, "SELECT * FROM questions ORDER BY question_order ASC");
    Run(catalogue, "SELECT * FROM answers");
}

// Mirrors BM_GameStart: an untimed cold start fills the folder first, then the loop times cold or
// warm starts by the argument.
void BM_DirectStart(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    Folder folder;
    { Connections first; DirectStart(folder.path(), true, first); }
    auto c = std::make_unique<Connections>();
    for (auto _ : state) {
        // Closes the previous start's connections before their files may be deleted, and outside
        // the timing, since closing the last connection to a WAL database can run a checkpoint.
        c.reset();
        if (cold) folder.Empty();
        c = std::make_unique<Connections>();
        const auto begin = Clock::now();
        DirectStart(folder.path(), cold, *c);
        state.SetIterationTime(Seconds(Clock::now() - begin));
    }
    c.reset();
}

}  // namespace

// UseManualTime makes the library use the reported iteration times; without it the untimed
// preparation in the loop would count too. The cold case, 1, runs before the warm one, 0.
BENCHMARK(BM_GameStart)->ArgName("cold")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectStart)->ArgName("cold")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
