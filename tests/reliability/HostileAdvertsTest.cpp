// A scripted year of play while the ad networks misbehave as far as the configuration lets them: they never
// become ready, never fill, fail every display, or show an advert that never closes by itself. The game
// runs every frame the script asks for, counts its months wherever no advert stands in the way, and quits.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../../tools/common/ChildProcess.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;

using namespace std::chrono_literals;

std::optional<long> Field(const std::string& line, const std::string& name) {
    const auto at = line.find("\"" + name + "\":");
    if (at == std::string::npos) return std::nullopt;
    return std::stol(line.substr(at + name.size() + 3));
}

struct Case {
    const char* name;
    const char* standIn;    // the [ads.stand_in] table
    bool advertStaysUp;     // an advert is on show at the end and held up the months after it
};

class HostileAdvertsTest : public ::testing::TestWithParam<Case> {};

TEST_P(HostileAdvertsTest, EveryFrameRunsAndTheMonthsGoOn) {
    const Case& c = GetParam();
    testing_support::TempDataDir dir;
    const std::string folder = dir.path() + "/save";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/hatchlingyard.toml") << "[ads.stand_in]\n" << c.standIn;

    // 4 s, six taps of 0.5 s, twelve months of 6 s: every frame of it is one of 1/60 s.
    std::string script = "wait 4\n";
    for (int tap = 0; tap < 6; ++tap) script += "tap\nwait 0.5\n";
    for (int month = 0; month < 12; ++month) script += "feed\nwait 2\nanswer 0\nwait 4\n";
    script += "state\nquit\n";
    const long frames = (4 + 6 * 0.5 + 12 * 6) * 60;
    std::ofstream(dir.path() + "/script.txt") << script;

    hytools::ChildProcess game({HY_EXE_PATH,
                                {"--headless", "--fast", "--seed", "7", "--data-dir", folder, "--script",
                                 dir.path() + "/script.txt"},
                                dir.path() + "/game.err", dir.path() + "/game.out"});
    // A bound for a game that hangs on an advert that never comes; the run itself takes a second or two.
    const std::optional<int> code = game.WaitFor(120s);
    ASSERT_TRUE(code) << "the game hung";
    EXPECT_EQ(*code, 0) << Slurp(dir.path() + "/game.err");

    const std::string out = Slurp(dir.path() + "/game.out");
    const auto last = out.rfind("\n{");
    ASSERT_NE(last, std::string::npos) << out.substr(0, 2000);
    const std::string state = out.substr(last + 1, out.find('\n', last + 1) - last - 1);
    EXPECT_EQ(Field(state, "frame"), frames);
    const long months = Field(state, "month_counter").value_or(0);
    if (c.advertStaysUp) {
        EXPECT_NE(state.find("\"advert\":{\"shown\":true"), std::string::npos) << state.substr(state.size() - 400);
        EXPECT_LT(months, 6 + 12);
    } else {
        EXPECT_EQ(state.find("\"advert\":{\"shown\":true"), std::string::npos) << state.substr(state.size() - 400);
        // Six taps and twelve feeds: the counter counts each once.
        EXPECT_EQ(months, 6 + 12) << state.substr(state.size() - 400);
    }
    EXPECT_EQ(Slurp(dir.path() + "/game.err").find("cannot go on"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, HostileAdvertsTest,
    ::testing::Values(Case{"NeverReady", "init_latency_s = 3600\nload_latency_s = 3600\n", false},
                      Case{"NeverFill", "fill_rate = 0.0\n", false},
                      Case{"EveryDisplayFails", "display_failure_rate = 1.0\n", false},
                      Case{"NeverClosesByItself", "shown_s = 3600\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
