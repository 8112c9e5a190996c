// The executable started on a save it cannot use: each case stops with exit 1 and one line that names the
// file and what is wrong with it, and leaves every file of the save as it was.
#include <fcntl.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string err;
};

// Runs one short text-mode game on `data`. Root may write any file whatever its mode, so the game runs
// without the capabilities that let it: a read-only file is then read-only to it as it is to a player.
Outcome RunGame(const std::string& scratch, const std::string& data, rlim_t fileSizeLimit = RLIM_INFINITY) {
    const std::string in = scratch + "/stdin.txt", err = scratch + "/stderr.txt";
    std::ofstream(in) << "wait 1\nquit\n";
    const pid_t child = ::fork();
    if (child == 0) {
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
        if (fileSizeLimit != RLIM_INFINITY) {
            // The write past the limit fails as on a full disk, instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit size{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        const int input = ::open(in.c_str(), O_RDONLY);
        const int output = ::open("/dev/null", O_WRONLY);
        const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(input, 0);
        ::dup2(output, 1);
        ::dup2(errors, 2);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        const char* argv[] = {HY_EXE_PATH, "--headless", "--fast", "--data-dir", data.c_str(), nullptr};
        ::execv(HY_EXE_PATH, const_cast<char**>(argv));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(err)};
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (text.compare(at, prefix.size(), prefix) == 0) lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Every entry of the folder with what it holds; the game's own log and its lock of the folder are left out, as
// they are written whatever happens.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "hatchlingyard.log" || name == "hatchlingyard.lock") continue;
        const auto status = fs::symlink_status(entry.path());
        if (fs::is_symlink(status)) entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_directory(status)) entries[name] = "folder";
        else entries[name] = Slurp(entry.path().string()) + " mode " + std::to_string(static_cast<int>(status.permissions()));
    }
    return entries;
}

void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " running " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

void Truncate(const std::string& path) { std::ofstream(path, std::ios::trunc | std::ios::binary); }
void Garble(const std::string& path) { std::ofstream(path, std::ios::trunc | std::ios::binary) << std::string(5000, 'x'); }
void MakeReadOnly(const std::string& path) { fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); }
void Dangle(const std::string& path) {
    fs::remove(path);
    fs::create_symlink(fs::path(path).parent_path() / "elsewhere" / fs::path(path).filename(), path);
}

struct BadSaveFilesTest : ::testing::Test {
    testing_support::TempDataDir dir;
    std::string good = dir.path() + "/good";

    void SetUp() override {
        const Outcome first = RunGame(dir.path(), good);
        ASSERT_EQ(first.code, 0) << first.err;
        ASSERT_TRUE(fs::exists(good + "/scores.sqlite"));
        ASSERT_TRUE(fs::exists(good + "/prefs.sqlite"));
    }
};

TEST_F(BadSaveFilesTest, EachBadFileStopsTheStartWithOneLineNamingItAndChangesNothing) {
    struct Case {
        const char* label;
        const char* file;  // the entry of the save the line names ("" for the folder itself)
        std::function<void(const std::string& save)> damage;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"empty player file", "scores.sqlite", [](const std::string& s) { Truncate(s + "/scores.sqlite"); }, "has no table"},
        {"empty catalogue", "scores-A.sqlite", [](const std::string& s) { Truncate(s + "/scores-A.sqlite"); }, "has no table"},
        {"player file that is not a database", "scores.sqlite", [](const std::string& s) { Garble(s + "/scores.sqlite"); },
         "is not a readable SQLite database"},
        {"player file without a table", "scores.sqlite",
         [](const std::string& s) { Sql(s + "/scores.sqlite", "DROP TABLE skills"); }, "has no table skills"},
        {"player file without a column", "scores.sqlite",
         [](const std::string& s) { Sql(s + "/scores.sqlite", "ALTER TABLE my_product DROP COLUMN c9"); },
         "has no column c9 in table my_product"},
        {"catalogue without a column", "scores-A.sqlite",
         [](const std::string& s) { Sql(s + "/scores-A.sqlite", "ALTER TABLE fighter_info DROP COLUMN c9"); },
         "has no column c9 in table fighter_info"},
        {"read-only player file", "scores.sqlite", [](const std::string& s) { MakeReadOnly(s + "/scores.sqlite"); }, "is read-only"},
        {"read-only catalogue", "scores-A.sqlite", [](const std::string& s) { MakeReadOnly(s + "/scores-A.sqlite"); }, "is read-only"},
        {"damaged prefs", "prefs.sqlite", [](const std::string& s) { Garble(s + "/prefs.sqlite"); }, "file is not a database"},
        {"read-only prefs", "prefs.sqlite", [](const std::string& s) { MakeReadOnly(s + "/prefs.sqlite"); }, "is read-only"},
        {"prefs that is not a file", "prefs.sqlite",
         [](const std::string& s) {
             fs::remove(s + "/prefs.sqlite");
             fs::create_directory(s + "/prefs.sqlite");
         },
         "is not a file"},
        {"read-only data folder", "",
         [](const std::string& s) {
             fs::permissions(s, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec);
         },
         "is read-only"},
        {"dangling link in place of the player file", "scores.sqlite",
         [](const std::string& s) { Dangle(s + "/scores.sqlite"); }, "symbolic link to a file that does not exist"},
        {"dangling link in place of the prefs", "prefs.sqlite", [](const std::string& s) { Dangle(s + "/prefs.sqlite"); },
         "symbolic link to a file that does not exist"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string save = dir.path() + "/case" + std::to_string(n++);
        fs::copy(good, save, fs::copy_options::recursive);
        c.damage(save);
        const auto before = Snapshot(save);

        const Outcome r = RunGame(dir.path(), save);
        EXPECT_EQ(r.code, 1) << r.err;
        const auto lines = LinesStartingWith(r.err, "hatchlingyard: ");
        ASSERT_EQ(lines.size(), 1u) << r.err;
        const std::string named = *c.file ? save + "/" + c.file : save;
        EXPECT_NE(lines[0].find(named), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.cause), std::string::npos) << lines[0];
        fs::permissions(save, fs::perms::owner_all);
        const auto after = Snapshot(save);
        for (const auto& [name, held] : before) {
            auto it = after.find(name);
            EXPECT_TRUE(it != after.end() && it->second == held) << name << " was changed";
        }
        for (const auto& [name, held] : after) EXPECT_TRUE(before.count(name)) << name << " was added";
    }
}

// The disk fills while a first start places its files: the start stops with the file and the cause, no save
// is left half made, and the next start (with room again) is a whole first start.
TEST_F(BadSaveFilesTest, ADiskThatFillsDuringTheFirstWritesStopsTheStartAndLeavesNoHalfSave) {
    for (rlim_t limit : {rlim_t{4096}, rlim_t{16384}, rlim_t{65536}}) {
        SCOPED_TRACE(limit);
        const std::string save = dir.path() + "/full" + std::to_string(limit);
        const Outcome r = RunGame(dir.path(), save, limit);
        EXPECT_EQ(r.code, 1) << r.err;
        const auto lines = LinesStartingWith(r.err, "hatchlingyard: ");
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_NE(lines[0].find(save + "/"), std::string::npos) << lines[0];
        // The system's word for it (a copy that cannot be written) or the game's (a database write that failed).
        EXPECT_TRUE(lines[0].find("File too large") != std::string::npos ||
                    lines[0].find("the game cannot be saved: the disk is full or the file is too large") !=
                        std::string::npos)
            << lines[0];
        for (const char* name : {"scores.sqlite", "scores-A.sqlite", "scores-A.sqlite.part", "scores.sqlite.part"})
            EXPECT_FALSE(fs::exists(save + "/" + name)) << name;

        const Outcome again = RunGame(dir.path(), save);
        EXPECT_EQ(again.code, 0) << again.err;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((save + "/scores.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT (SELECT COUNT(*) FROM users), (SELECT COUNT(*) FROM my_product WHERE productid = 2358)", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 1);
        EXPECT_EQ(sqlite3_column_int(st, 1), 1);  // the start dragon, once; the parenting screen adds the others
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}

}  // namespace
