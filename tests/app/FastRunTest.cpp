// Fast scripted runs are repeatable: the stand-ins' latencies count in game time, so the same seed and
// script give the same frames, events and files however fast the machine runs them.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "support/TempDataDir.h"

namespace {

using app_test::RunGameProcess;
using app_test::Slurp;

// The state line's loading part, or "none" once the loading panel is gone.
std::string LoadingAt(const std::string& out, int nth) {
    std::size_t at = 0;
    for (int i = 0; i <= nth; ++i) {
        at = out.find("{\"frame\":", at);
        if (at == std::string::npos) return "missing";
        if (i < nth) ++at;
    }
    const std::size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end - at);
    return line.find("\"loading\":null") != std::string::npos ? "none" : "up";
}

TEST(FastRunTest, ARemoteSettingsAnswerAfterOneSecondClosesTheLoadingScreenAtOnePointTwoEveryTime) {
    testing_support::TempDataDir dir;
    const std::string config = dir.path() + "/one-second.toml";
    std::ofstream(config) << "[remote_config]\nfetch_latency_s = 1.0\nfetch_outcome = \"completed\"\n";
    const std::string script = dir.path() + "/script.txt";
    // The answer comes at about 1.03 s and the panel goes 0.2 s later; the 3 s timer would be far later.
    // Then a few months of play, with the advert stand-ins answering on the way.
    std::ofstream(script) << "wait 1.15\nstate\nwait 0.15\nstate\ntap\nwait 1\ntap\nwait 1\ntap\nwait 3\nstate\nquit\n";

    std::string firstOut, firstTrace;
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string data = dir.path() + "/save" + std::to_string(run);
        auto r = RunGameProcess(dir.path(),
                                "--headless --fast --seed 7 --data-dir '" + data + "' --config '" + config +
                                    "' --script '" + script + "'",
                                "");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(LoadingAt(r.out, 0), "up") << r.out;
        EXPECT_EQ(LoadingAt(r.out, 1), "none") << r.out;
        EXPECT_NE(r.out.find("\nOpened ParentingPanel\n"), std::string::npos) << r.out;
        const std::string trace = Slurp(data + "/analytics.jsonl");
        EXPECT_NE(trace.find("\"event\":\"app_open\""), std::string::npos) << trace;
        // Everything the player and the developer see is the same, run after run.
        std::string out = r.out;
        for (std::size_t at; (at = out.find(data)) != std::string::npos;) out.replace(at, data.size(), "DATA");
        if (run == 0) {
            firstOut = out;
            firstTrace = trace;
        } else {
            EXPECT_EQ(out, firstOut);
            EXPECT_EQ(trace, firstTrace);
        }
    }
}

}  // namespace
