// The crash trials: a short run of the long one (the real game killed at random moments, each save checked
// and played on), and the checks themselves, which must see each kind of damage they look for.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../../tools/common/ChildProcess.h"
#include "support/TempDataDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Both tests run the built crash_trials program as a child process through RunTool and judge it by
// its exit code and printed report. The first lets it play a few seeded trials. The second has the
// game itself write one save, confirms that the tool accepts it, then damages a fresh copy for
// each case and expects exit code 1 with a fitting message. That first save must stay unchanged,
// since every case is copied from it.
const std::string kTool = HY_TEST_BINARY_DIR "/tools/crash_trials";

struct Result {
    int code;
    std::string out;
};

Result RunTool(const std::string& scratch, const std::vector<std::string>& args) {
    const std::string out = scratch + "/tool.out";
    // Calls with the same scratch folder share tool.out, so an earlier report is removed before it
    // could be read as this run's.
    fs::remove(out);
    hytools::ChildProcess tool({kTool, args, scratch + "/tool.err", out});
    tool.CloseInput();
    // Waiting comes before reading, so the report is complete. With no exit code within 300
    // seconds the result is -1000, which matches neither the 0 nor the 1 the tests expect.
    const int code = tool.WaitFor(300s).value_or(-1000);
    std::ifstream in(out);
    return {code, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

// A failed open ends only this helper, not the calling test, because ASSERT_EQ returns from the
// function it stands in.
void Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Overwrites `count` bytes at `at`: at the start of a page, its b-tree header.
void Scribble(const std::string& path, std::size_t at, std::size_t count) {
    // Opening for both reading and writing keeps the existing contents; writing alone would empty
    // the file. An offset of 4 * 4096 with 16 bytes replaces bytes 16384 to 16399 and leaves the
    // rest.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    const std::string junk(count, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST(CrashTrials, ShortRunKillsTheGameAndEverySaveHoldsAndPlaysOn) {
    testing_support::TempDataDir dir;
    const Result r = RunTool(dir.path(), {"--game", HY_EXE_PATH, "--trials", "5", "--months", "60", "--seed", "13", "--work",
                                          dir.path() + "/work"});
    EXPECT_EQ(r.code, 0) << r.out;
    // The bracket after the number pins the count: "trials: 50 (" would not match.
    EXPECT_NE(r.out.find("trials: 5 ("), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("failures: 0, damaged saves: 0"), std::string::npos) << r.out;
}

TEST(CrashTrials, ChecksSeeEachKindOfDamage) {
    testing_support::TempDataDir dir;
    const std::string sound = dir.path() + "/sound";
    {
        const std::string script = dir.path() + "/start.txt";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the game starts.
        std::ofstream(script) << "wait 4\nquit\n";
        hytools::ChildProcess game({HY_EXE_PATH, {"--headless", "--fast", "--data-dir", sound, "--script", script},
                                    dir.path() + "/game.err", dir.path() + "/game.out"});
        ASSERT_EQ(game.WaitFor(60s), 0);
    }
    const Result fine = RunTool(dir.path(), {"--check", sound});
    // Without this baseline, a tool that called every folder damaged would pass all the cases
    // below.
    ASSERT_EQ(fine.code, 0) << fine.out;
    EXPECT_NE(fine.out.find(": sound"), std::string::npos) << fine.out;

    // The name is also the copy's folder name, so it must be unique.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* says;
    } cases[] = {
        {"fighter row gone", [](const std::string& d) { Exec(d + "/scores.sqlite", "DELETE FROM my_fighter"); },
         "has 0 owned fighter rows, 0 of its kind"},
        {"fighter of another kind",
         [](const std::string& d) { Exec(d + "/scores.sqlite", "UPDATE my_fighter SET productid = productid + 1"); },
         "has 1 owned fighter rows, 0 of its kind"},
        {"two fighter rows",
         [](const std::string& d) {
             // The select feeds the table's own row back in, so one owned row becomes two.
             Exec(d + "/scores.sqlite",
                  "INSERT INTO my_fighter (my_productid, productid, ownership) SELECT my_productid, productid, 1 "
                  "FROM my_fighter");
         },
         "has 2 owned fighter rows"},
        {"dragon gone", [](const std::string& d) { Exec(d + "/scores.sqlite", "DELETE FROM my_product"); },
         "is owned but its dragon"},
        {"no dragon at all",
         [](const std::string& d) { Exec(d + "/scores.sqlite", "DELETE FROM my_fighter; DELETE FROM my_product"); },
         "a profile but no dragon"},
        {"player file scribbled", [](const std::string& d) { Scribble(d + "/scores.sqlite", 4 * 4096, 16); },
         "scores.sqlite: "},
        {"prefs file scribbled", [](const std::string& d) { Scribble(d + "/prefs.sqlite", 0, 100); }, "prefs.sqlite: "},
        {"prefs file missing", [](const std::string& d) { fs::remove(d + "/prefs.sqlite"); }, "prefs.sqlite: missing"},
    };
    for (const Case& c : cases) {
        const std::string copy = dir.path() + "/" + c.name;
        fs::copy(sound, copy, fs::copy_options::recursive);
        c.damage(copy);
        const Result r = RunTool(dir.path(), {"--check", copy});
        EXPECT_EQ(r.code, 1) << c.name << "\n" << r.out;
        // The case's own message shows that the intended check fired, not merely some check.
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find(": damaged"), std::string::npos) << c.name << "\n" << r.out;
    }
}

}  // namespace
