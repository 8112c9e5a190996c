// Bad configuration files, tried the way a new player would: each is refused before the game starts, with
// one line naming the file (and place) or the key, exit code 2, and not a byte of the saved game changed.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using app_test::RunGameProcess;
using app_test::Slurp;

// Every file under `dir` with its bytes. The folder lock is left out: it holds the pid of whoever started
// last, by design.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().filename() == "hatchlingyard.lock") continue;
        files[entry.path().string()] = entry.is_regular_file() ? Slurp(entry.path().string()) : "<not a file>";
    }
    return files;
}

int CountLines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

struct BadConfigTest : ::testing::Test {
    testing_support::TempDataDir dir;
    std::string save = dir.path() + "/save";
    std::string own = save + "/hatchlingyard.toml";
    std::string given = dir.path() + "/given.toml";

    void SetUp() override {
        // A saved game from an earlier start, so a refused start has something to leave alone.
        auto first = RunGameProcess(dir.path(), "--headless --fast --data-dir '" + save + "'", "wait 0.5\nquit\n");
        ASSERT_EQ(first.code, 0) << first.err;
    }
};

TEST_F(BadConfigTest, EveryBadFileIsRefusedWithOneLineAndExitTwoAndChangesNothing) {
    enum class Place { DataFolder, CommandLine };
    struct Case {
        const char* what;
        Place place;
        std::string content;  // the file's text; see `make` for files that are not text
        std::string says;
        std::string make = "";  // "fifo" or "folder": put one of those in the file's place instead
    };
    const std::string huge = "# " + std::string(1 << 20, 'x') + "\n";
    const Case cases[] = {
        {"a fifo in the data folder", Place::DataFolder, "", own + ": is not a regular file", "fifo"},
        {"a folder in the data folder", Place::DataFolder, "", own + ": is a folder, not a configuration file",
         "folder"},
        {"a fifo given on the command line", Place::CommandLine, "", given + ": is not a regular file", "fifo"},
        {"a misspelt key", Place::DataFolder, "[telemetry]\nserver = \"http://127.0.0.1:9/\"\n",
         own + ":2:1: telemetry.server: unknown setting"},
        {"a misspelt table", Place::CommandLine, "[telemtry]\nserver_url = \"\"\n",
         given + ":1:2: telemtry: unknown table"},
        {"a key outside any table", Place::DataFolder, "seed = 4\n", own + ":1:1: seed: unknown setting"},
        {"an unknown remote setting", Place::DataFolder, "[remote_config]\nfetch_latency = 1\n",
         "remote_config.fetch_latency: unknown setting"},
        {"a table where a setting goes", Place::DataFolder, "[window.width]\nx = 1\n",
         "window.width: expected an integer"},
        {"a setting where a table goes", Place::CommandLine, "telemetry = 5\n", "telemetry: expected a table"},
        {"a list of tables", Place::DataFolder, "[[game]]\nseed = 1\n", "game: expected a table"},
        {"a latency that would overflow", Place::DataFolder, "[remote_config]\nfetch_latency_s = 1e10\n",
         "remote_config.fetch_latency_s: expected 0 to 3600 seconds, got 10000000000"},
        {"an advert latency that would overflow", Place::CommandLine, "[ads.stand_in]\nload_latency_s = 1e300\n",
         "ads.stand_in.load_latency_s: expected 0 or more seconds, up to 3600"},
        {"a latency that is no number", Place::DataFolder, "[remote_config]\nfetch_latency_s = nan\n",
         "remote_config.fetch_latency_s: expected 0 to 3600 seconds"},
        {"a negative latency", Place::CommandLine, "[remote_config]\nfetch_latency_s = -0.5\n",
         "remote_config.fetch_latency_s: expected 0 to 3600 seconds"},
        {"a latency given as yes", Place::CommandLine, "[remote_config]\nfetch_latency_s = true\n",
         "remote_config.fetch_latency_s: expected a number of seconds"},
        {"a seed given as a decimal", Place::DataFolder, "[game]\nseed = 1.5\n", "game.seed: expected an integer"},
        {"a file far too large", Place::DataFolder, huge, own + ": larger than 1048576 bytes"},
        // The key's escape sequence would recolour the terminal if it were echoed as it is.
        {"a key that drives the terminal", Place::DataFolder, "[game]\n\"\\u001b[2J\" = 1\n",
         "game.\\x1b[2J: unknown setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& path = c.place == Place::DataFolder ? own : given;
        if (c.make == "fifo") ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else if (c.make == "folder") fs::create_directory(path);
        else std::ofstream(path, std::ios::binary) << c.content;
        const auto before = Snapshot(save);

        const std::string args = "--headless --fast --data-dir '" + save + "'" +
                                 (c.place == Place::CommandLine ? " --config '" + given + "'" : std::string());
        auto r = RunGameProcess(dir.path(), args, "wait 1\nstate\nquit\n", "timeout 20");
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_EQ(r.err.rfind("hatchlingyard: ", 0), 0u) << r.err;
        EXPECT_EQ(CountLines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw control character reaches the terminal";
        EXPECT_EQ(r.out, "") << "the game did not start";
        EXPECT_EQ(Snapshot(save), before) << "a refused start changes no file";

        fs::remove_all(path);
    }

    // And the folder left behind still starts: nothing was half-done.
    auto again = RunGameProcess(dir.path(), "--headless --fast --data-dir '" + save + "'", "quit\n");
    EXPECT_EQ(again.code, 0) << again.err;
}

}  // namespace
