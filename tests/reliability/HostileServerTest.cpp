// The game played as a player plays it (text mode on a terminal, frames paced at 60 a second) while its
// telemetry server misbehaves in every way a server or a network can: frames go on while the server holds
// the game's requests, the game's memory stays small, no redirect is followed, and quit does not wait for
// the server.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../../tools/common/ChildProcess.h"
#include "support/HostileHttpServer.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;

using namespace std::chrono_literals;
using hytools::ChildProcess;
using Mode = testing_support::HostileHttpServer::Mode;

// Bounds for a game or server that hangs, far above what each step takes. The state line must come well
// inside the HTTP client's 15 s time-out and quit well inside it too, so neither can have waited for the
// server to give up.
constexpr auto kPatience = 30s;
constexpr auto kPrompt = 5s;

std::optional<long> FrameOf(const std::string& stateLine) {
    const auto at = stateLine.find("\"frame\":");
    if (at == std::string::npos) return std::nullopt;
    return std::stol(stateLine.substr(at + 8));
}

// Peak resident memory of a running process, in MB; 0 when it cannot be read.
double PeakMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Case {
    const char* name;
    Mode mode;
    bool holds;  // the server is still busy with a request when the game has played on and quit
};

// The same game with no server at all, played the same way: its peak memory is what the hostile runs are
// held to, so the bound means the same in a plain and a sanitizer build.
double PeakWithoutServer() {
    static const double peak = [] {
        testing_support::TempDataDir dir;
        const std::string folder = dir.path() + "/save";
        ChildProcess game({HY_EXE_PATH, {"--headless", "--data-dir", folder}, dir.path() + "/quiet.err", ""});
        game.Write("state\nwait 1\nstate\n");
        game.ReadLineStartingWith("{", kPatience);
        game.ReadLineStartingWith("{", kPatience);
        const double mb = PeakMegabytes(game.Pid());
        game.Write("quit\n");
        game.WaitFor(kPatience);
        return mb;
    }();
    return peak;
}

class HostileServerTest : public ::testing::TestWithParam<Case> {};

TEST_P(HostileServerTest, FramesGoOnMemoryStaysSmallAndQuitIsPrompt) {
    const Case& c = GetParam();
    testing_support::TempDataDir dir;
    testing_support::HostileHttpServer trap(Mode::NeverAnswers);
    testing_support::HostileHttpServer server(c.mode, trap.BaseUrl() + "followed");
    const std::string folder = dir.path() + "/save";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/hatchlingyard.toml") << "[telemetry]\nserver_url = \"" << server.BaseUrl() << "\"\n";

    const std::string err = dir.path() + "/game.err";
    ChildProcess game({HY_EXE_PATH, {"--headless", "--data-dir", folder}, err, ""});
    // The start-up reports reach the server after the loading screen's short wait.
    ASSERT_TRUE(server.WaitUntil([&] { return server.Requests() >= 1; }, kPatience)) << Slurp(err);
    if (c.mode == Mode::EndlessBody) {
        ASSERT_TRUE(server.WaitUntil([&] { return server.BytesSent() >= 64u << 20; }, kPatience));
    }

    ASSERT_TRUE(game.Write("state\n"));
    const std::optional<std::string> before = game.ReadLineStartingWith("{", kPrompt);
    ASSERT_TRUE(before) << Slurp(err);
    ASSERT_TRUE(game.Write("wait 1\nstate\n"));
    const std::optional<std::string> after = game.ReadLineStartingWith("{", kPrompt);
    ASSERT_TRUE(after) << Slurp(err);
    // "wait 1" is 60 frames, and the game ticks more while it waits for a line.
    EXPECT_GE(FrameOf(*after).value_or(0) - FrameOf(*before).value_or(0), 60) << *before << "\n" << *after;
    if (c.holds) {
        EXPECT_GE(server.Open(), 1u) << "the server let go before the frames ran; nothing was shown";
    }

    // A body kept in memory would be the 64 MB streamed so far; the reports themselves are a few kB.
    const double peak = PeakMegabytes(game.Pid());
    const double quiet = PeakWithoutServer();
    EXPECT_GT(quiet, 0.0);
    EXPECT_LT(peak, quiet + 32.0) << "without a server the same game peaks at " << quiet << " MB";
    RecordProperty("peak_resident_mb", std::to_string(peak));
    RecordProperty("peak_without_server_mb", std::to_string(quiet));

    const auto quitAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(game.Write("quit\n"));
    const std::optional<int> code = game.WaitFor(kPatience);
    const auto quitTook = std::chrono::steady_clock::now() - quitAt;
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0) << Slurp(err);
    EXPECT_LT(quitTook, kPrompt);
    EXPECT_EQ(trap.Requests(), 0u) << "a redirect was followed";
    EXPECT_EQ(Slurp(err).find("cannot go on"), std::string::npos) << Slurp(err);
}

INSTANTIATE_TEST_SUITE_P(Servers, HostileServerTest,
                         ::testing::Values(Case{"NeverAnswers", Mode::NeverAnswers, true},
                                           Case{"ByteASecond", Mode::ByteASecond, true},
                                           Case{"Resets", Mode::Resets, false},
                                           Case{"Answers500", Mode::Answers500, false},
                                           Case{"Redirects", Mode::Redirects, false},
                                           Case{"EndlessBody", Mode::EndlessBody, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
