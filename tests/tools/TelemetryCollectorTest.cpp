/*
 * Tests the telemetry collector from outside, as a separate process. `Collector` starts the
 * program and reads its output through a pipe; the first line tells the tests which port it
 * listens on. Reports then arrive either from `SendAll`, using the game's HTTP client, or from a
 * real headless run of the game. The tests compare the printed lines, the exit status and, in one
 * case, the rows left in the SQLite file.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "sdk/HttpClient.h"
#include "sdk/UrlQuery.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The collector program, run as a child with its standard output on a pipe.
class Collector {
public:
    Collector(const std::vector<std::string>& args) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // These pointers borrow from `args` and the static path, which both stay alive until
            // `execv` replaces the process.
            std::vector<char*> argv{const_cast<char*>(Path().c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if `execv` fails. `_exit` skips the exit handlers and buffers copied
            // from the test process, and 127 differs from the statuses the tests expect.
            _exit(127);
        }
        // While the parent kept its copy of the write end open, `read` would never report the end
        // of the output after the child has gone.
        close(out[1]);
        fd_ = out[0];
    }
    ~Collector() {
        // `Wait` sets `pid_` to -1 once the child is reaped. The check matters because `kill` with
        // -1 signals every process the user may signal.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(fd_);
    }
    static const std::string& Path() {
        static const std::string path = std::string(HY_TEST_BINARY_DIR) + "/tools/telemetry_collector";
        return path;
    }

    // The next line of its output; empty when none comes within the time.
    std::string ReadLine(std::chrono::milliseconds timeout = 10s) {
        auto until = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                // One read can bring several lines, so the rest stays buffered for the next call.
                // An unfinished last line is never returned.
                buffer_.erase(0, nl + 1);
                return line;
            }
            // Worked out afresh on each pass, so output trickling in piece by piece can't stretch
            // the wait past the timeout.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[4096];
            ssize_t n = read(fd_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Stops it the way Ctrl-C does and answers its exit status.
    int Stop() {
        kill(pid_, SIGTERM);
        return Wait();
    }
    // Waits for it to end by itself and answers its exit status.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // Death by a signal gives -1, so a test that expects 0 from `Stop` also requires the
        // collector to catch SIGTERM and exit by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
};

// Sends GETs with the game's client and waits for their answers.
std::vector<long> SendAll(const std::vector<std::string>& urls) {
    std::mutex m;
    std::condition_variable cv;
    // An entry left at -1 means no answer came in time.
    std::vector<long> statuses(urls.size(), -1);
    std::size_t answered = 0;
    // Declared after the mutex, the condition variable and the results, so it is destroyed before
    // the things its callbacks refer to.
    sdk::HttpClient client;
    for (std::size_t i = 0; i < urls.size(); ++i) {
        client.Get(urls[i], [&, i](const sdk::HttpResult& r) {
            std::lock_guard lock(m);
            statuses[i] = r.statusCode;
            ++answered;
            cv.notify_all();
        });
        // One at a time, so the collector's lines come in the order sent.
        std::unique_lock lock(m);
        cv.wait_for(lock, 10s, [&] { return answered == i + 1; });
    }
    return statuses;
}

class TelemetryCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Collector::Path())) GTEST_SKIP() << "build the telemetry_collector target first";
        // The process id keeps test processes running at the same time from sharing a database
        // file.
        db_ = fs::temp_directory_path() / ("hy-collector-" + std::to_string(getpid()) + ".sqlite");
        fs::remove(db_);
    }
    void TearDown() override { fs::remove(db_); }
    fs::path db_;
};

TEST_F(TelemetryCollectorTest, PrintsAndStoresEachReportAndRefusesOtherPaths) {
    // Port 0 leaves the choice to the system, so the address has to be taken from the banner.
    Collector collector({"--port", "0", "--db", db_.string()});
    std::string banner = collector.ReadLine();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(banner, m, std::regex(R"(http://127\.0\.0\.1:(\d+)/)"))) << banner;
    std::string base = m[0];

    // The values contain `&`, `=` and `#`, which would split or cut the query unless they are
    // escaped on sending and decoded on receipt.
    sdk::QueryFields status{{"udid", "dev&1"}, {"Play_Start_Date", "1700000000"}, {"c5", "Model=X#1"}, {"c6", "caf\xC3\xA9"}};
    auto statuses = SendAll({
        base + "hatchlingyard/send_unpaid_user_current_status?" + sdk::JoinQuery(status),
        // Bytes that only look like UTF-8: an overlong "/" and a UTF-16 surrogate.
        base + "hatchlingyard/rewarded_ad_status?udid=dev1&0=7&adload_complete_timestamp=3&c1=%C0%AF%ED%A0%80",
        base + "hatchlingyard/unknown_table?udid=dev1",
        base + "elsewhere/rewarded_ad_status?udid=dev1",
    });
    EXPECT_EQ(statuses, (std::vector<long>{200, 200, 404, 404}));

    std::string line1 = collector.ReadLine();
    std::string line2 = collector.ReadLine();
    EXPECT_TRUE(std::regex_search(
        line1, std::regex(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ send_unpaid_user_current_status udid=dev&1 )"
                          R"(Play_Start_Date=1700000000 c5=Model=X#1 c6=caf\xC3\xA9$)")))
        << line1;
    EXPECT_NE(line2.find(" rewarded_ad_status udid=dev1 0=7 adload_complete_timestamp=3"), std::string::npos) << line2;
    // The database is opened only after the collector has ended, so everything it stored is there
    // to read.
    EXPECT_EQ(collector.Stop(), 0);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    // Besides the raw text, `json_extract` has SQLite parse the stored fields, which shows that
    // they are real JSON.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT table_name, udid, fields, json_extract(fields, '$.c5') FROM reports ORDER BY id",
                                 -1, &q, nullptr),
              SQLITE_OK);
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(q) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < 4; ++c) {
            auto* text = sqlite3_column_text(q, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    // Four requests were sent, but the two answered with 404 must leave no row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "send_unpaid_user_current_status");
    EXPECT_EQ(rows[0][1], "dev&1");
    EXPECT_EQ(rows[0][2], "{\"udid\":\"dev&1\",\"Play_Start_Date\":\"1700000000\",\"c5\":\"Model=X#1\",\"c6\":\"caf\xC3\xA9\"}");
    EXPECT_EQ(rows[0][3], "Model=X#1");
    EXPECT_EQ(rows[1][0], "rewarded_ad_status");
    // Stored JSON stays valid UTF-8 whatever bytes a report carried.
    EXPECT_EQ(rows[1][2], R"({"udid":"dev1","0":"7","adload_complete_timestamp":"3","c1":"\ufffd\ufffd\ufffd\ufffd\ufffd"})");
}

TEST_F(TelemetryCollectorTest, AGamePointedAtItShowsTheSessionsReports) {
    Collector collector({"--port", "0", "--db", db_.string()});
    std::smatch m;
    std::string banner = collector.ReadLine();
    ASSERT_TRUE(std::regex_search(banner, m, std::regex(R"(http://127\.0\.0\.1:\d+/)"))) << banner;

    const fs::path work = fs::temp_directory_path() / ("hy-collector-game-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    // Adverts off: only the session's two reports go, whatever the ad networks would add.
    std::ofstream(work / "telemetry.toml") << "[telemetry]\nserver_url = \"" << m[0] << "\"\n[ads]\nenabled = false\n";
    std::ofstream(work / "script.txt") << "wait 1\nquit\n";
    const std::string command = std::string(HY_EXE_PATH) + " --headless --fast --data-dir " + (work / "data").string() +
                                " --config " + (work / "telemetry.toml").string() + " --script " +
                                (work / "script.txt").string() + " > " + (work / "game.out").string() + " 2>&1";
    // Blocks until the game has quit; the collector's lines wait in the pipe meanwhile.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;

    std::vector<std::string> tables;
    for (int i = 0; i < 2; ++i) {
        std::string line = collector.ReadLine();
        std::smatch t;
        if (std::regex_search(line, t, std::regex(R"(^\S+ (\S+) udid=[0-9a-f]{32} )"))) tables.push_back(t[1]);
        else ADD_FAILURE() << "unexpected line: " << line;
    }
    // The two reports may arrive in either order, so the names are sorted before comparing.
    std::sort(tables.begin(), tables.end());
    EXPECT_EQ(tables, (std::vector<std::string>{"send_unpaid_user_current_status", "send_unpaid_user_session_activity"}));
    EXPECT_EQ(collector.Stop(), 0);
    fs::remove_all(work);
}

TEST_F(TelemetryCollectorTest, ABadCommandLineIsRefused) {
    // One case each for a port above 65535, a port that isn't a number and an unknown option. No
    // signal is sent, so the program has to exit by itself with status 2.
    for (std::vector<std::string> args : {std::vector<std::string>{"--port", "99999"}, {"--port", "x1"}, {"--what"}}) {
        Collector collector(args);
        EXPECT_EQ(collector.Wait(), 2) << args[0];
    }
}

}  // namespace
