// A scripted game in text mode with the stand-in networks and a loopback telemetry server: the interstitial
// between months as a player meets it.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/RecordingHttpServer.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;
using testing_support::Lines;

// The egg hatched by taps, then `months` months of feeding and answering, each long enough for an advert
// to come and go before the next feed.
std::string Script(int months) {
    std::string s = "wait 4\nspeaker\nwait 1\n";
    for (int i = 0; i < 12; ++i) s += "tap\nwait 0.6\n";
    s += "wait 2\nspeaker\nwait 1\n";
    for (int i = 0; i < months; ++i) s += "feed\nwait 4\nanswer 0\nwait 6\n";
    return s + "quit\n";
}

struct PlayCase {
    const char* name;
    std::string config;
    int adverts;   // interstitials shown in seven months
    bool adReports;
};

class AdsPlayScriptTest : public ::testing::TestWithParam<PlayCase> {
protected:
    std::string Play(int months) {
        const std::string config = dir_.path() + "/play.toml", script = dir_.path() + "/script.txt";
        std::ofstream(config) << "[telemetry]\nserver_url = \"" << server_.BaseUrl() << "\"\n" << GetParam().config;
        std::ofstream(script) << Script(months);
        const std::string out = dir_.path() + "/out.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" HY_EXE_PATH "' --headless --fast --seed 3 --data-dir '" +
                                    Save() + "' --config '" + config + "' --script '" + script + "' >'" + out +
                                    "' 2>'" + dir_.path() + "/err.txt'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(dir_.path() + "/err.txt");
        return Slurp(out);
    }
    std::string Save() const { return dir_.path() + "/save"; }
    std::vector<hytools::QueryPairs> AdReports() const {
        std::vector<hytools::QueryPairs> ads;
        for (const auto& r : server_.Requests())
            if (r.path == "/hatchlingyard/rewarded_ad_status") ads.push_back(r.query);
        return ads;
    }
    static std::string Get(const hytools::QueryPairs& q, const std::string& name) {
        for (const auto& [n, v] : q)
            if (n == name) return v;
        return "?";
    }
    testing_support::TempDataDir dir_;
    testing_support::RecordingHttpServer server_;
};

TEST_P(AdsPlayScriptTest, TheInterstitialComesWithTheFifthAnswerAndIsCountedReportedAndLoadedAgain) {
    const PlayCase& c = GetParam();
    const std::string out = Play(7);

    // What the player reads: the advert right after the fifth answer, and the months going on.
    int answers = 0, shown = 0, closed = 0;
    int answersAtFirstAdvert = -1;
    for (const auto& line : Lines(out)) {
        if (line.rfind("You answer:", 0) == 0) ++answers;
        if (line == "Advert: interstitial shown (AppLovin)") {
            if (answersAtFirstAdvert < 0) answersAtFirstAdvert = answers;
            ++shown;
        }
        if (line == "Advert closed.") ++closed;
    }
    EXPECT_EQ(answers, 7) << out;
    EXPECT_EQ(shown, c.adverts);
    EXPECT_EQ(closed, c.adverts);
    if (c.adverts) { EXPECT_EQ(answersAtFirstAdvert, 5); }

    // The trace keeps the analytics and social events in the order the game logged them.
    std::vector<std::string> events;
    for (const auto& line : Lines(Slurp(Save() + "/analytics.jsonl")))
        for (const char* name : {"gaeinterstial_load", "gaeinterstial_show", "gaeinterstial_complete", "Interstitial_Shown"})
            if (line.find(std::string("\"event\":\"") + name + "\"") != std::string::npos) events.push_back(name);
    if (!c.adReports) {
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(AdReports().empty());
        EXPECT_EQ(out.find("Advert"), std::string::npos);
        EXPECT_EQ(out.find("Banner shown."), std::string::npos);
        return;
    }
    if (c.adverts) {
        EXPECT_EQ(events, (std::vector<std::string>{"gaeinterstial_load", "Interstitial_Shown", "gaeinterstial_show",
                                                    "gaeinterstial_complete", "gaeinterstial_load"}));
    } else {
        EXPECT_EQ(events, std::vector<std::string>{"gaeinterstial_load"}) << "a failed load is not retried";
    }

    // The game's HTTP client has several reports on the wire at once: their order on the server is not
    // theirs, but what each says is, and the count rises between the close and the next load's request.
    const auto ads = AdReports();
    auto count = [&](const std::string& flag) {
        return std::count_if(ads.begin(), ads.end(), [&](const auto& q) { return Get(q, flag) == "1"; });
    };
    if (c.adverts) {
        ASSERT_EQ(ads.size(), 6u);
        EXPECT_EQ(count("request_sent"), 2);
        EXPECT_EQ(count("adload_complete"), 2);
        EXPECT_EQ(count("ad_show"), 1);
        EXPECT_EQ(count("ad_cross"), 1);
        EXPECT_EQ(count("adshow_complete"), 1);
        for (const auto& q : ads) {
            if (Get(q, "ad_show") == "1" || Get(q, "ad_cross") == "1") { EXPECT_EQ(Get(q, "adid"), "0"); }
            if (Get(q, "request_sent") == "1") { EXPECT_EQ(Get(q, "c1"), "801"); }
        }
        EXPECT_EQ(std::count_if(ads.begin(), ads.end(),
                                [&](const auto& q) { return Get(q, "request_sent") == "1" && Get(q, "adid") == "1"; }),
                  1)
            << "the load after the close comes after the count";
    } else {
        ASSERT_EQ(ads.size(), 2u);
        EXPECT_EQ(count("request_sent"), 1);
        EXPECT_EQ(count("adload_failed"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, AdsPlayScriptTest,
                         ::testing::Values(PlayCase{"DefaultStandIns", "", 1, true},
                                           PlayCase{"NoFill", "[ads.stand_in]\nfill_rate = 0\n", 0, true},
                                           PlayCase{"AdvertsOff", "[ads]\nenabled = false\n", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
