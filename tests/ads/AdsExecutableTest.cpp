// The executable in text mode with the stand-in networks and a loopback telemetry server.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "support/RecordingHttpServer.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;

using ads_test::kSdkKey;

// code is the exit status, or -1 when the command did not end by a normal exit.
struct GameRun {
    int code;
    std::string out;
    std::string err;
};

// adsToml is appended to the config after the telemetry table, so it has to open its own table.
// fills also decides the banner check, which is why it is false when adverts are off.
struct ExeCase {
    const char* name;
    std::string adsToml;
    bool loads;
    bool fills;
};

class AdsExecutableTest : public ::testing::TestWithParam<ExeCase> {
protected:
    // Runs the game to its end with the script on standard input. std::system blocks, so the
    // output files are complete when they are read back.
    GameRun Play(const std::string& script) {
        const std::string config = dir_.path() + "/play.toml";
        // The temporary stream closes at the end of the statement, so the config is on disk before
        // the game starts. The same holds for the script below.
        std::ofstream(config) << "[telemetry]\nserver_url = \"" << server_.BaseUrl() << "\"\n" << GetParam().adsToml;
        const std::string in = dir_.path() + "/in.txt", out = dir_.path() + "/out.txt", err = dir_.path() + "/err.txt";
        std::ofstream(in) << script;
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" HY_EXE_PATH "' --headless --fast --seed 7 --data-dir '" +
                                    Save() + "' --config '" + config + "' <'" + in + "' >'" + out + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }
    std::string Save() const { return dir_.path() + "/save"; }
    // Keeps the order of arrival, which need not be the order of sending.
    std::vector<hytools::HttpRequest> AdRequests() const {
        std::vector<hytools::HttpRequest> ads;
        for (const auto& r : server_.Requests())
            if (r.path == "/hatchlingyard/rewarded_ad_status") ads.push_back(r);
        return ads;
    }
    // A missing field gives "?", which equals none of the values the test compares with, so an
    // absent flag fails the check instead of passing unnoticed.
    static std::string Field(const hytools::HttpRequest& r, const std::string& name) {
        for (const auto& [n, v] : r.query)
            if (n == name) return v;
        return "?";
    }

    testing_support::TempDataDir dir_;
    testing_support::RecordingHttpServer server_;
};

TEST_P(AdsExecutableTest, TheFirstInterstitialIsAskedForOnceAppLovinIsReady) {
    const ExeCase& c = GetParam();
    // The script leaves three seconds for the load, prints the state and then tries to close an
    // advert although none was shown; the output checks below rely on these steps.
    const GameRun r = Play("wait 3\nstate\nclose\nquit\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The session reports always go; the advert reports only while adverts are on.
    ASSERT_TRUE(server_.WaitForRequests(2));
    const auto ads = AdRequests();
    const std::string trace = Slurp(Save() + "/analytics.jsonl");
    if (!c.loads) {
        EXPECT_TRUE(ads.empty());
        EXPECT_EQ(trace.find("gaeinterstial"), std::string::npos);
    } else {
        // The game's HTTP client has several requests on the wire at once, so the server may see them either way.
        ASSERT_EQ(ads.size(), 2u);
        // Sorts the pair by content. If neither report carries the flag, ads[1] is taken for the
        // request and the next check fails.
        const bool requestFirst = Field(ads[0], "request_sent") == "1";
        const auto& request = requestFirst ? ads[0] : ads[1];
        const auto& answer = requestFirst ? ads[1] : ads[0];
        EXPECT_EQ(Field(request, "request_sent"), "1");
        EXPECT_EQ(Field(request, "c1"), "801");
        EXPECT_EQ(Field(answer, c.fills ? "adload_complete" : "adload_failed"), "1");
        EXPECT_NE(trace.find("\"event\":\"gaeinterstial_load\""), std::string::npos) << trace;
    }
    // The banner appears only in the case that fills; NoFill and AdvertsOff both expect false
    // here.
    EXPECT_NE(r.out.find(std::string("\"banner\":{\"shown\":") + (c.fills ? "true" : "false")), std::string::npos)
        << r.out;
    // A loaded interstitial must stay off the screen until the game shows it, so the close command
    // finds nothing to close.
    EXPECT_NE(r.out.find("\"advert\":{\"shown\":false}"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("close: no advert is shown"), std::string::npos) << r.out;
    // The SDK key is the build's secret: no file the game writes and nothing it prints holds it.
    for (const char* file : {"/hatchlingyard.log", "/analytics.jsonl", "/prefs.sqlite"})
        EXPECT_EQ(Slurp(Save() + file).find(kSdkKey), std::string::npos) << file;
    EXPECT_EQ(r.out.find(kSdkKey), std::string::npos);
    EXPECT_EQ(r.err.find(kSdkKey), std::string::npos);
    for (const auto& request : server_.Requests()) EXPECT_EQ(request.target.find(kSdkKey), std::string::npos);
}

// An empty text keeps the defaults, a fill rate of 0 still sends the request but has it answered
// with a failure, and enabled = false suppresses the request altogether.
INSTANTIATE_TEST_SUITE_P(Configurations, AdsExecutableTest,
                         ::testing::Values(ExeCase{"DefaultStandIns", "", true, true},
                                           ExeCase{"NoFill", "[ads.stand_in]\nfill_rate = 0\n", true, false},
                                           ExeCase{"AdvertsOff", "[ads]\nenabled = false\n", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Needs no server and no script: the start has to fail while the config is read, and input from
// /dev/null keeps a game that did start from waiting for commands.
TEST(AdsExecutableRefusal, AnIdOfTheWrongFormStopsTheStartWithExitTwoNamingTheKey) {
    testing_support::TempDataDir dir;
    const std::string config = dir.path() + "/bad.toml";
    std::ofstream(config) << "[ads]\napplovin_default_banner_key = \"not-hex\"\n";
    const std::string err = dir.path() + "/err.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" HY_EXE_PATH "' --headless --fast --data-dir '" +
                                dir.path() + "/save' --config '" + config + "' </dev/null >/dev/null 2>'" + err + "'";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // The message must give the key with its table, in dotted form, so that a user can find the
    // entry.
    EXPECT_NE(Slurp(err).find("ads.applovin_default_banner_key"), std::string::npos) << Slurp(err);
}

}  // namespace
