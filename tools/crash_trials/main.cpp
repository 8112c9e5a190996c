// Crash trials: plays a scripted game of a dragon's whole life from a fresh install, kills the game with
// SIGKILL at random moments, and after each kill checks the saved game with SQLite before the next start
// plays on from where it was:
//   - PRAGMA integrity_check is "ok" for the player file, the catalogue and prefs.sqlite;
//   - every owned dragon (my_product) has exactly one owned fighter row (my_fighter) of the same kind, and
//     no owned fighter row lacks its dragon;
//   - no dragon's my_level went backwards, nor the month counter ("TotalBattleId" in prefs.sqlite);
//   - a player profile always has a dragon, and prefs.sqlite reads;
//   - the next start takes the save (no lock left behind; exit 0 at the end of its script, or killed again)
//     and plays the months still left of the life from where the month counter stands.
// When a run plays its script to the end without a kill, the life is over and the next trial installs afresh.
//
//   crash_trials --game build/hatchlingyard --trials 200          the long run
//   crash_trials --check DIR                                       the checks alone, on one data folder
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "common/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string game;
    int trials = 200;
    int months = 200;
    std::uint64_t seed = 0;
    bool seeded = false;
    std::string work;
    std::string checkOnly;
};

// What one look at a saved game found: the problems, and the figures the next look compares with.
struct Snapshot {
    std::vector<std::string> problems;
    // The player file holds a profile: the first start got that far. Before it, a kill leaves a folder
    // that is not a save yet, and the next start installs it as new.
    bool installed = false;
    std::map<int, int> levels;  // my_productid -> my_level
    long monthCounter = 0;      // "TotalBattleId": egg taps and feed presses so far; 0 before the first
};

class Db {
public:
    Db(const std::string& path, std::vector<std::string>& problems) : path_(path), problems_(problems) {
        if (!fs::exists(path)) {
            problems_.push_back(path + ": missing");
            missing_ = true;
            return;
        }
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            problems_.push_back(fmt::format("{}: cannot open: {}", path, db_ ? sqlite3_errmsg(db_) : "out of memory"));
            sqlite3_close(db_);
            db_ = nullptr;
        }
        if (db_) sqlite3_busy_timeout(db_, 5000);
    }
    ~Db() { sqlite3_close(db_); }
    bool Ok() const { return db_ != nullptr; }

    // Every row of `sql` as texts (NULL as "NULL"); a failed query is a problem and no rows.
    std::vector<std::vector<std::string>> Rows(const char* sql) {
        std::vector<std::vector<std::string>> rows;
        if (!db_) return rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            problems_.push_back(fmt::format("{}: {}: {}", path_, sql, sqlite3_errmsg(db_)));
            return rows;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = sqlite3_column_text(st, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) problems_.push_back(fmt::format("{}: {}: {}", path_, sql, sqlite3_errmsg(db_)));
        sqlite3_finalize(st);
        return rows;
    }

    void IntegrityOk() {
        if (missing_) return;
        const auto rows = Rows("PRAGMA integrity_check");
        if (rows.size() != 1 || rows[0].size() != 1 || rows[0][0] != "ok") {
            std::string said;
            for (const auto& r : rows) said += (said.empty() ? "" : "; ") + (r.empty() ? "" : r[0]);
            problems_.push_back(fmt::format("{}: integrity_check: {}", path_, said.empty() ? "no answer" : said));
        }
    }

private:
    std::string path_;
    std::vector<std::string>& problems_;
    sqlite3* db_ = nullptr;
    bool missing_ = false;
};

long ToLong(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// `mustBeInstalled`: the folder held a save before (or the game ended on its own), so every file must be there.
Snapshot Look(const std::string& folder, bool mustBeInstalled = true) {
    Snapshot s;
    if (!mustBeInstalled && !fs::exists(folder + "/scores.sqlite")) return s;
    {
        Db player(folder + "/scores.sqlite", s.problems);
        player.IntegrityOk();
        // Each owned dragon against its owned fighter rows, and owned fighter rows without a dragon.
        for (const auto& r : player.Rows(
                 "SELECT p.my_productid, p.productid, p.my_level, "
                 "(SELECT count(*) FROM my_fighter f WHERE f.my_productid = p.my_productid AND f.ownership = 1), "
                 "(SELECT count(*) FROM my_fighter f WHERE f.my_productid = p.my_productid AND f.ownership = 1 "
                 "AND f.productid = p.productid) FROM my_product p")) {
            const int id = static_cast<int>(ToLong(r[0]));
            s.levels[id] = static_cast<int>(ToLong(r[2]));
            if (r[3] != "1" || r[4] != "1")
                s.problems.push_back(fmt::format("my_product {} (kind {}) has {} owned fighter rows, {} of its kind",
                                                 r[0], r[1], r[3], r[4]));
        }
        for (const auto& r : player.Rows("SELECT f.my_fighterid, f.my_productid FROM my_fighter f WHERE f.ownership = 1 "
                                         "AND NOT EXISTS (SELECT 1 FROM my_product p WHERE p.my_productid = f.my_productid)"))
            s.problems.push_back(fmt::format("my_fighter {} is owned but its dragon {} is gone", r[0], r[1]));
        s.installed = player.Ok() && !player.Rows("SELECT uid FROM users").empty();
        if (player.Ok() && !s.installed && mustBeInstalled)
            s.problems.push_back(folder + "/scores.sqlite: no player profile");
        // The first dragon is made with the profile; a profile without any dragon is a game that cannot go on.
        if (s.installed && s.levels.empty()) s.problems.push_back(folder + "/scores.sqlite: a profile but no dragon");
    }
    for (const char* catalogue : {"scores-A.sqlite", "scores-B.sqlite"}) {
        if (!fs::exists(folder + "/" + catalogue)) continue;
        Db file(folder + "/" + catalogue, s.problems);
        file.IntegrityOk();
    }
    if (s.installed || mustBeInstalled || fs::exists(folder + "/prefs.sqlite")) {
        Db prefs(folder + "/prefs.sqlite", s.problems);
        prefs.IntegrityOk();
        for (const auto& r : prefs.Rows("SELECT value FROM prefs WHERE key = 'TotalBattleId'")) s.monthCounter = ToLong(r[0]);
        prefs.Rows("SELECT key, kind, value FROM prefs");
    }
    return s;
}

// Later must not be behind earlier: levels of dragons still owned, and the month counter.
void CompareWith(const Snapshot& before, Snapshot& after) {
    for (const auto& [id, level] : before.levels) {
        const auto it = after.levels.find(id);
        if (it != after.levels.end() && it->second < level)
            after.problems.push_back(fmt::format("my_product {}: my_level went back from {} to {}", id, level, it->second));
    }
    if (after.monthCounter < before.monthCounter)
        after.problems.push_back(
            fmt::format("the month counter went back from {} to {}", before.monthCounter, after.monthCounter));
}

// The months of a dragon's life still to play, in commands. A month is an egg tap or a feed press (what
// the month counter counts), so each step taps (for an egg, a new one too after a replacement), then
// feeds and answers (for a hatched dragon), then closes an advert; whichever does not apply does nothing.
std::string LifeScript(int months, std::mt19937_64& random) {
    std::string script = "# the rest of a dragon's life, generated by crash_trials\nwait 4\nstate\n";
    std::uniform_int_distribution<int> answer(0, 2);
    for (int m = 0; m < months; ++m) {
        // "close" shuts the interstitial that may come between months.
        script += fmt::format("tap\nwait 0.5\nfeed\nwait 2\nanswer {}\nwait 4\nclose\nwait 0.5\n", answer(random));
        if (m % 20 == 0) script += "state\n";
    }
    script += "state\nquit\n";
    return script;
}

struct Run {
    bool killed = false;
    int code = 0;
    double seconds = 0;
};

Run PlayOnce(const Options& o, const std::string& folder, const std::string& script, std::uint64_t seed,
             std::optional<std::chrono::microseconds> killAfter, const std::string& logs) {
    hytools::ChildProcess game({o.game,
                                {"--headless", "--fast", "--data-dir", folder, "--script", script, "--seed",
                                 std::to_string(seed)},
                                logs + ".err", logs + ".out"});
    const auto begin = Clock::now();
    Run run;
    if (killAfter) {
        // Slept to the moment itself rather than polled, so kills land anywhere, not on a polling grid.
        std::this_thread::sleep_until(begin + *killAfter);
        const std::optional<int> code = game.WaitFor(0ms);
        if (!code) {
            game.Kill(SIGKILL);
            run.killed = true;
            run.code = game.Wait();
        } else {
            run.code = *code;
        }
    } else {
        run.code = game.WaitFor(600s).value_or(-1000);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    return run;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: crash_trials --game EXE [--trials N] [--months M] [--seed S] [--work DIR]\n"
                 "       crash_trials --check DATA_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--game") o.game = next();
        else if (a == "--trials") o.trials = std::atoi(next().c_str());
        else if (a == "--months") o.months = std::atoi(next().c_str());
        else if (a == "--seed") { o.seed = std::strtoull(next().c_str(), nullptr, 10); o.seeded = true; }
        else if (a == "--work") o.work = next();
        else if (a == "--check") o.checkOnly = next();
        else return Usage();
    }
    if (!o.checkOnly.empty()) {
        const Snapshot s = Look(o.checkOnly);
        for (const auto& p : s.problems) std::printf("problem: %s\n", p.c_str());
        std::printf("%s: %s\n", o.checkOnly.c_str(), s.problems.empty() ? "sound" : "damaged");
        return s.problems.empty() ? 0 : 1;
    }
    if (o.game.empty() || o.trials < 1 || o.months < 1) return Usage();
    if (!o.seeded) o.seed = std::random_device{}();
    std::mt19937_64 random(o.seed);
    bool ownWork = false;
    if (o.work.empty()) {
        std::string pattern = (fs::temp_directory_path() / "hy-crash-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 1;
        o.work = pattern;
        ownWork = true;
    }
    fs::create_directories(o.work);
    std::printf("crash trials: %d trials, %d-month lives, seed %llu, in %s\n", o.trials, o.months,
                static_cast<unsigned long long>(o.seed), o.work.c_str());

    const auto begin = Clock::now();
    int failures = 0, damaged = 0, lives = 0, kills = 0, ended = 0;
    // How long a start takes, and a whole life unbroken (from the first trial): kills fall inside the start
    // and the part of the life still to play.
    double startSeconds = 0, lifeSeconds = 0;
    {
        const std::string scratch = o.work + "/calibration";
        fs::create_directories(scratch);
        std::ofstream(scratch + ".script") << LifeScript(0, random);
        startSeconds = PlayOnce(o, scratch, scratch + ".script", 1, std::nullopt, scratch).seconds;
        fs::remove_all(scratch);
    }
    std::string folder;
    Snapshot last;
    for (int trial = 1; trial <= o.trials; ++trial) {
        if (folder.empty()) {
            ++lives;
            folder = fmt::format("{}/life-{}", o.work, lives);
            fs::remove_all(folder);
            fs::create_directories(folder);
            last = Snapshot{};
        }
        const int played = static_cast<int>(last.monthCounter);
        const int left = std::max(1, o.months - played);
        const std::string logs = fmt::format("{}/trial-{}", o.work, trial);
        const std::string script = logs + ".script";
        std::ofstream(script) << LifeScript(left, random);
        std::optional<std::chrono::microseconds> killAfter;
        if (lifeSeconds > 0) {
            // A little past the expected end, so some runs finish their life and the next trial installs afresh.
            const double playing = std::max(0.0, lifeSeconds - startSeconds) * left / o.months;
            std::uniform_real_distribution<double> at(0.0, 1.1 * (startSeconds + playing));
            killAfter = std::chrono::microseconds(static_cast<long long>(at(random) * 1e6));
        }
        const Run run = PlayOnce(o, folder, script, random(), killAfter, logs);
        if (!killAfter) lifeSeconds = run.seconds;

        Snapshot now = Look(folder, last.installed || !run.killed);
        CompareWith(last, now);
        if (!run.killed && run.code != 0) now.problems.push_back(fmt::format("the game ended with exit code {}", run.code));
        // A life played to its end, across however many kills, has counted all its months.
        if (!run.killed && now.monthCounter < o.months)
            now.problems.push_back(fmt::format("the life ended at month {} of {}", now.monthCounter, o.months));
        if (!now.problems.empty()) {
            ++failures;
            const bool fileDamage = std::any_of(now.problems.begin(), now.problems.end(), [](const std::string& p) {
                return p.find("integrity_check") != std::string::npos || p.find("cannot open") != std::string::npos ||
                       p.find("missing") != std::string::npos;
            });
            if (fileDamage) ++damaged;
            std::printf("trial %d FAILED (%s, %s):\n", trial, run.killed ? "killed" : "ran to the end", folder.c_str());
            for (const auto& p : now.problems) std::printf("  %s\n", p.c_str());
            std::printf("  the game's output: %s.out and .err\n", logs.c_str());
        } else {
            fs::remove(logs + ".out");
            fs::remove(logs + ".err");
            fs::remove(script);
        }
        if (run.killed) {
            ++kills;
        } else {
            ++ended;
            folder.clear();
        }
        last = now;
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::printf("trials: %d (%d killed at random, %d ran to the end of their script), lives: %d, failures: %d, "
                "damaged saves: %d, time: %.1f s\n",
                o.trials, kills, ended, lives, failures, damaged, seconds);
    if (ownWork && failures == 0) fs::remove_all(o.work);
    return failures == 0 ? 0 : 1;
}
