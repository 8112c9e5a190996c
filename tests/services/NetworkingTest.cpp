#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/TelemetrySettings.h"
#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "sdk/DeviceInfo.h"
#include "sdk/RemoteConfigService.h"
#include "services/Networking.h"
#include "support/LogCapture.h"
#include "support/RecordingHttpServer.h"
#include "support/TempDataDir.h"

namespace {

using namespace std::chrono_literals;
using Fields = hytools::QueryPairs;

constexpr std::int64_t kNow = 1767000000;

void PointAt(const std::string& baseUrl) {
    toml::table root{{"telemetry", toml::table{{"server_url", baseUrl}}}};
    app::ApplyTelemetrySettings(root);
}

std::string Version() { return engine::Application::Version(); }

class NetworkingTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(server.BaseUrl()); }
    // The game pointed at `baseUrl`, on a known device with a fixed clock. Again after a fresh data folder,
    // which forgets all of this.
    static void Prepare(const std::string& baseUrl) {
        PointAt(baseUrl);
        sdk::DeviceInfo::Set({"dev-1", "Linux 6.1 Debian 12", "Model With Space", "Some CPU @ 2GHz", "German"});
        Networking::UseClock([] { return kNow; });
        auto options = Networking::ClientOptions();
        options.shutdownGrace = 20s;  // Flush() returns as soon as the last answer is in
        Networking::UseClientOptions(options);
    }
    void TearDown() override { Networking::Shutdown(); }

    // Lets every request handed over so far finish, then answers what the server got, in arrival order.
    std::vector<hytools::HttpRequest> Flush() {
        Networking::Shutdown();
        return server.Requests();
    }
    // The one request to this table; fails the test when there is not exactly one.
    static hytools::HttpRequest Only(const std::vector<hytools::HttpRequest>& requests, std::string_view table) {
        std::vector<hytools::HttpRequest> found;
        for (const auto& r : requests)
            if (r.path == "/hatchlingyard/" + std::string(table)) found.push_back(r);
        EXPECT_EQ(found.size(), 1u) << table;
        return found.empty() ? hytools::HttpRequest{} : found.front();
    }

    testing_support::TempDataDir dir;
    testing_support::LogCapture log;
    testing_support::RecordingHttpServer server;
};

// The activity report's packed list, item by item.
Fields Items(const std::string& data) {
    Fields items;
    std::string_view rest = data;
    while (!rest.empty()) {
        auto end = rest.find("-itiw-");
        std::string_view item = rest.substr(0, end);
        auto sep = item.find("-morvantel-");
        items.emplace_back(std::string(item.substr(0, sep)),
                           sep == std::string_view::npos ? "<no separator>" : std::string(item.substr(sep + 11)));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 6);
    }
    return items;
}

Fields StatusFields(const std::string& playStart, int sessions, int level, int domain,
                    std::int64_t lastPlayed = kNow) {
    return {{"udid", "dev-1"},           {"Play_Start_Date", playStart},
            {"Last_Played", std::to_string(lastPlayed)}, {"Total_Sessions", std::to_string(sessions)},
            {"Last_Purchase_Time", "0"}, {"Last_Purchase_Item", "0"},
            {"Last_Purchase_Price", "0"}, {"User_Level", std::to_string(level)},
            {"User_Coins", "0"},         {"User_Foods", "0"},
            {"User_Bucks", "0"},         {"User_Energy", "0"},
            {"Country", "0"},            {"Language", "German"},
            {"Currency", "0"},           {"c1", "0"},
            {"c2", "0"},                 {"c3", "0"},
            {"c4", "0"},                 {"c5", "ModelWithSpace"},
            {"c6", "Linux6.1Debian12"},  {"c7", Version()},
            {"c8", "0"},                 {"c9", "SomeCPU@2GHz"},
            {"domain_id", std::to_string(domain)}};
}

TEST_F(NetworkingTest, FirstStartCountsTheSessionStampsItAndSaysWelcome) {
    Networking::UseClock(nullptr);  // the real clock: both stamps must come from one reading of it
    using std::chrono::system_clock;
    const auto secondsNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
    };
    const std::int64_t before = secondsNow();
    Networking::getInstance().SetGameStatus();
    const std::int64_t after = secondsNow();

    EXPECT_EQ(engine::Prefs::GetInt("numberOfSessionPlayed", -1), 1);
    const std::string stamp = engine::Prefs::GetString("sessionStartTimeStamp", "");
    EXPECT_EQ(engine::Prefs::GetString("fristTimePlayedDateStr", ""), stamp);
    ASSERT_GE(std::stoll(stamp), before);
    ASSERT_LE(std::stoll(stamp), after);

    auto requests = Flush();
    ASSERT_EQ(requests.size(), 2u);
    auto activity = Only(requests, "send_unpaid_user_session_activity");
    EXPECT_EQ(activity.target.rfind("/hatchlingyard/send_unpaid_user_session_activity?udid=dev-1&"
                                    "numberOfSessionPlayed=1&data=Session_Start_Time-morvantel-" + stamp + "-itiw-",
                                    0),
              0u)
        << activity.target;
    ASSERT_EQ(activity.query.size(), 3u);
    EXPECT_EQ(activity.query[0], (Fields::value_type{"udid", "dev-1"}));
    EXPECT_EQ(activity.query[1], (Fields::value_type{"numberOfSessionPlayed", "1"}));
    EXPECT_EQ(activity.query[2].first, "data");
    Fields items = Items(activity.query[2].second);
    ASSERT_EQ(items.size(), 10u) << activity.query[2].second;
    const std::int64_t lastPlayed = std::stoll(items[1].second);
    EXPECT_GE(lastPlayed, std::stoll(stamp));
    EXPECT_LE(lastPlayed, after + 1);
    EXPECT_EQ(items[2].first, "WelcomeOkTap");
    EXPECT_GE(std::stoll(items[2].second), 1);
    EXPECT_EQ(std::stoll(items[2].second), lastPlayed - std::stoll(stamp) + 1);
    items[1].second = items[2].second = "";
    EXPECT_EQ(items, (Fields{{"Session_Start_Time", stamp}, {"Last_Played", ""}, {"WelcomeOkTap", ""},
                             {"userLevel", "1"}, {"User_Coins", "0"}, {"User_Foods", "0"}, {"User_Bucks", "0"},
                             {"User_DomainId", "1"}, {"currentAppVersion", Version()}, {"AdsImpression", "0"}}));

    auto status = Only(requests, "send_unpaid_user_current_status");
    ASSERT_EQ(status.query.size(), 25u);
    const std::int64_t statusTime = std::stoll(status.query[2].second);
    EXPECT_GE(statusTime, std::stoll(stamp));
    EXPECT_LE(statusTime, after + 1);
    EXPECT_EQ(status.query, StatusFields(stamp, 1, 1, 1, statusTime));
}

TEST_F(NetworkingTest, LaterStartsSendGameStartUntilTheFifthAndTheStatusAlways) {
    struct Case {
        int playedBefore;
        bool activitySent;
    } cases[] = {{1, true}, {4, true}, {5, false}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playedBefore);
        testing_support::TempDataDir fresh;
        testing_support::RecordingHttpServer local;
        Prepare(local.BaseUrl());
        engine::Prefs::SetInt("numberOfSessionPlayed", c.playedBefore);
        engine::Prefs::SetString("fristTimePlayedDateStr", "1700000000");
        engine::Prefs::SetString("sessionStartTimeStamp", "1700000500");
        engine::Prefs::SetInt("TotalBattleId", 9);
        engine::Prefs::SetInt("DomainId", 4);

        Networking::getInstance().SetGameStatus();
        const int played = c.playedBefore + 1;
        EXPECT_EQ(engine::Prefs::GetInt("numberOfSessionPlayed", -1), played);
        EXPECT_EQ(engine::Prefs::GetString("fristTimePlayedDateStr", ""), "1700000000");
        EXPECT_EQ(engine::Prefs::GetString("sessionStartTimeStamp", ""), std::to_string(kNow));

        Networking::Shutdown();
        auto requests = local.Requests();
        ASSERT_EQ(requests.size(), c.activitySent ? 2u : 1u);
        EXPECT_EQ(Only(requests, "send_unpaid_user_current_status").query, StatusFields("1700000000", played, 9, 2));
        if (c.activitySent) {
            auto activity = Only(requests, "send_unpaid_user_session_activity");
            ASSERT_EQ(activity.query.size(), 3u);
            EXPECT_EQ(activity.query[1].second, std::to_string(played));
            EXPECT_EQ(Items(activity.query[2].second),
                      (Fields{{"Session_Start_Time", std::to_string(kNow)}, {"Last_Played", std::to_string(kNow)},
                              {"GameStart", "1"}, {"userLevel", "9"}, {"User_Coins", "0"}, {"User_Foods", "0"},
                              {"User_Bucks", "0"}, {"User_DomainId", "2"}, {"currentAppVersion", Version()},
                              {"AdsImpression", "0"}}));
        }
    }
}

TEST_F(NetworkingTest, PlayStepActivityCountsSecondsSinceTheSessionStarted) {
    engine::Prefs::SetInt("numberOfSessionPlayed", 3);
    engine::Prefs::SetString("sessionStartTimeStamp", std::to_string(kNow - 42));
    engine::Prefs::SetInt("TotalBattleId", 7);
    auto& net = Networking::getInstance();
    net.videoAdImpression = 5;
    net.sendUserActivity("Tap_7");

    auto activity = Only(Flush(), "send_unpaid_user_session_activity");
    ASSERT_EQ(activity.query.size(), 3u);
    EXPECT_EQ(activity.query[1], (Fields::value_type{"numberOfSessionPlayed", "3"}));
    EXPECT_EQ(Items(activity.query[2].second),
              (Fields{{"Session_Start_Time", std::to_string(kNow - 42)}, {"Last_Played", std::to_string(kNow)},
                      {"Tap_7", "43"}, {"userLevel", "7"}, {"User_Coins", "0"}, {"User_Foods", "0"},
                      {"User_Bucks", "0"}, {"User_DomainId", "1"}, {"currentAppVersion", Version()},
                      {"AdsImpression", "5"}}));
}

TEST_F(NetworkingTest, PlayStepReportCarriesTheFlagsOfEachHudButton) {
    engine::Prefs::SetInt("TotalBattleId", 14);
    engine::Prefs::SetInt("numberOfSessionPlayed", 2);
    engine::Prefs::SetString("fristTimePlayedDateStr", "1700000000");
    struct Case {
        const char* button;
        int attempt, win, loose;
    } cases[] = {{"plus", 1, 0, 0}, {"answer", 0, 1, 0}, {"egg", 1, 1, 0}};
    for (const auto& c : cases) Networking::getInstance().send_unpaid_user_battle_status(c.attempt, c.win, c.loose);

    auto requests = Flush();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& c : cases) {
        const Fields expected{{"udid", "dev-1"},
                              {"Battle_Id", "14"},
                              {"Attempt", std::to_string(c.attempt)},
                              {"Loose", std::to_string(c.loose)},
                              {"Win", std::to_string(c.win)},
                              {"Total_Sessions", "2"},
                              {"User_Bucks", "0"},
                              {"User_Coins", "0"},
                              {"User_Energy", "0"},
                              {"User_Foods", "0"},
                              {"User_Level", "14"},
                              {"c1", Version()},
                              {"c2", ""},
                              {"c3", ""},
                              {"c4", "1700000000"},
                              {"c5", ""},
                              {"c6", ""},
                              {"c7", ""},
                              {"c8", ""},
                              {"c9", "SomeCPU@2GHz"},
                              {"Domain_Id", "1"}};
        int seen = 0;
        for (const auto& r : requests) {
            EXPECT_EQ(r.path, "/hatchlingyard/send_unpaid_user_battle_status");
            if (r.query == expected) ++seen;
        }
        EXPECT_EQ(seen, 1) << c.button;
    }
}

TEST_F(NetworkingTest, AdEventNamesItsSourceAndTimePairsByTheFirstFlagThatIsSet) {
    engine::Prefs::SetInt("AdCounter", 12);
    engine::Prefs::SetInt("numberOfSessionPlayed", 3);
    engine::Prefs::SetInt("LevelCounter", 4);
    engine::Prefs::SetInt("DomainId", 2);
    engine::Prefs::SetString("sessionStartTimeStamp", std::to_string(kNow - 90));
    auto& net = Networking::getInstance();
    net.total_ad_show_counter = 3;
    net.selectedAd = 2;

    struct Case {
        int flags[7];  // request_sent, adload_complete, adload_failed, ad_show, ad_cross, ad_click, adshow_complete
        const char* source;
        const char* time;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0}, "adrequest_source", "request_sent_timestamp"},
        {{0, 1, 0, 0, 0, 0, 0}, "0", "adload_complete_timestamp"},
        {{0, 0, 1, 0, 0, 0, 0}, "0", "adload_complete_timestamp"},
        {{0, 0, 0, 1, 0, 0, 0}, "adshow_source", "ad_show_timestamp"},
        {{0, 0, 0, 0, 1, 0, 0}, "0", "ad_cross_timestamp"},
        {{0, 0, 0, 0, 0, 1, 0}, "0", "ad_click_timestamp"},
        {{0, 0, 0, 0, 0, 0, 1}, "0", "adshow_complete_timestamp"},
        {{0, 0, 0, 0, 0, 0, 0}, "0", "request_sent_timestamp"},
        {{1, 0, 0, 1, 0, 0, 0}, "adrequest_source", "request_sent_timestamp"},
        {{0, 0, 1, 1, 0, 1, 1}, "0", "adload_complete_timestamp"},
        {{0, 0, 0, 1, 1, 0, 1}, "adshow_source", "ad_show_timestamp"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int* f = cases[i].flags;
        net.sendUserAdStatus(f[0], f[1], f[2], f[3], f[4], f[5], f[6], "applo vin");
        ASSERT_TRUE(server.WaitForRequests(i + 1));  // one at a time, so they arrive in the order of the table
    }
    auto requests = Flush();
    ASSERT_EQ(requests.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto flag = [&](int k) { return std::to_string(c.flags[k]); };
        const Fields expected{{"udid", "dev-1"},
                              {"adid", "12"},
                              {"total_session", "3"},
                              {"total_ad_show", "3"},
                              {"request_sent", flag(0)},
                              {"adload_complete", flag(1)},
                              {"adload_failed", flag(2)},
                              {"ad_show", flag(3)},
                              {"ad_cross", flag(4)},
                              {"ad_click", flag(5)},
                              {"adshow_complete", flag(6)},
                              {"country", "0"},
                              {c.source, "applovin"},
                              {"os_version", "Linux6.1Debian12"},
                              {"user_bucks", "0"},
                              {"user_coins", "0"},
                              {"user_foods", "0"},
                              {"user_level", "5"},
                              {c.time, "90"},
                              {"c1", "2"},
                              {"c2", "2"}};
        EXPECT_EQ(requests[i].path, "/hatchlingyard/rewarded_ad_status");
        EXPECT_EQ(requests[i].query, expected) << "case " << i;
    }
    // The source pair named "0" goes on the wire as the bare digit.
    EXPECT_NE(requests[1].target.find("&country=0&0=applovin&os_version="), std::string::npos) << requests[1].target;
}

TEST_F(NetworkingTest, CrossPromotionEventNamesItsPairsByTheFirstFlagThatIsSet) {
    engine::Prefs::SetInt("numberOfSessionPlayed", 2);
    engine::Prefs::SetString("sessionStartTimeStamp", std::to_string(kNow - 7));
    auto& net = Networking::getInstance();
    net.cross_promo_ad_bundle_id = "com.example.other";

    struct Case {
        int flags[6];  // ad_start, ad_closed, adshow_complete, install_clicked, store_open, game_open
        const char* source;
        const char* time;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0}, "ad_start_source", "ad_start_timestamp"},
        {{0, 1, 0, 0, 0, 0}, "0", "ad_closed_timestamp"},
        {{0, 0, 1, 0, 0, 0}, "adshow_complete_source", "adshow_complete_timestamp"},
        {{0, 0, 0, 1, 0, 0}, "0", "install_clicked_timestamp"},
        {{0, 0, 0, 0, 1, 1}, "0", "ad_start_timestamp"},
        {{0, 1, 1, 1, 0, 0}, "0", "ad_closed_timestamp"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int* f = cases[i].flags;
        net.sendUserCrossPromoAdStatus(f[0], f[1], f[2], f[3], f[4], f[5], "house");
        ASSERT_TRUE(server.WaitForRequests(i + 1));
    }
    auto requests = Flush();
    ASSERT_EQ(requests.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto flag = [&](int k) { return std::to_string(c.flags[k]); };
        const Fields expected{{"udid", "dev-1"},
                              {"adid", "1"},
                              {"total_session", "2"},
                              {"total_ad_show", "0"},
                              {"ad_start", flag(0)},
                              {"ad_closed", flag(1)},
                              {"adshow_complete", flag(2)},
                              {"install_clicked", flag(3)},
                              {"store_open", flag(4)},
                              {"game_open", flag(5)},
                              {"country", "0"},
                              {"Language", "German"},
                              {c.source, "house"},
                              {"os_version", "Linux6.1Debian12"},
                              {"appversion", Version()},
                              {"user_bucks", "0"},
                              {"user_coins", "0"},
                              {"user_foods", "0"},
                              {"user_level", "1"},
                              {c.time, "7"},
                              {"c1", "com.example.other"},
                              {"c2", ""},
                              {"c3", ""},
                              {"c4", "1"}};
        EXPECT_EQ(requests[i].path, "/hatchlingyard/cross_promo_ad_status");
        EXPECT_EQ(requests[i].query, expected) << "case " << i;
    }
}

TEST_F(NetworkingTest, DeviceTextsLoseTheirSpacesAndCannotAddSplitOrCutAField) {
    sdk::DeviceInfo::Set({"dev&Total_Sessions=99", "Os & x=1#frag+%41 caf\xC3\xA9", "Model With Space",
                          "tab\there\nnext", "German"});
    Networking::getInstance().sendUnPaidUserCurrentStatus();
    auto status = Only(Flush(), "send_unpaid_user_current_status");

    ASSERT_EQ(status.query.size(), 25u) << status.target;
    EXPECT_EQ(status.query[0], (Fields::value_type{"udid", "dev&Total_Sessions=99"}));
    EXPECT_EQ(status.query[3], (Fields::value_type{"Total_Sessions", "0"}));
    EXPECT_EQ(status.query[19], (Fields::value_type{"c5", "ModelWithSpace"}));
    EXPECT_EQ(status.query[20], (Fields::value_type{"c6", "Os&x=1#frag+%41caf\xC3\xA9"}));
    EXPECT_EQ(status.query[23], (Fields::value_type{"c9", "tab\there\nnext"}));
    EXPECT_EQ(status.query[24], (Fields::value_type{"domain_id", "1"}));
    EXPECT_EQ(status.target.find(' '), std::string::npos);
    EXPECT_NE(status.target.find("&c5=ModelWithSpace&c6=Os%26x%3D1%23frag%2B%2541caf%C3%A9&c7="), std::string::npos)
        << status.target;
}

TEST_F(NetworkingTest, NothingGoesOutForDeviceIdZeroOrWithoutAServer) {
    auto everyReport = [] {
        auto& net = Networking::getInstance();
        net.SetGameStatus();
        net.sendUserActivity("BattleStart_3");
        net.send_unpaid_user_battle_status(1, 0, 0);
        net.sendUserAdStatus(1, 0, 0, 0, 0, 0, 0, "0");
        net.sendUserCrossPromoAdStatus(1, 0, 0, 0, 0, 0, "0");
    };
    sdk::DeviceInfo::Set({"0", "Linux", "PC", "x86_64", "English"});
    everyReport();
    Networking::serverLink.clear();
    sdk::DeviceInfo::Set({"dev-1", "Linux", "PC", "x86_64", "English"});
    everyReport();
    EXPECT_EQ(Networking::PendingRequests(), 0u);

    // Only this last one may reach the server; it also proves the ones before it were not just slow.
    PointAt(server.BaseUrl());
    Networking::getInstance().send_unpaid_user_battle_status(0, 1, 0);
    auto requests = Flush();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/hatchlingyard/send_unpaid_user_battle_status");
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // The sessions were still counted: only the sending is skipped.
    EXPECT_EQ(engine::Prefs::GetInt("numberOfSessionPlayed", -1), 2);
}

TEST_F(NetworkingTest, AFailedReportWritesThreeConsoleLinesOnceAndIsNotRetried) {
    testing_support::RecordingHttpServer erroring;
    erroring.AnswerWith(500);
    testing_support::RefusingPort down;
    struct Case {
        std::string baseUrl;
        std::string message;
        std::string status;
    } cases[] = {
        {erroring.BaseUrl(), "\nMessage:The server answered with status 500", "\nStatus:ProtocolError"},
        {down.BaseUrl(), "", "\nStatus:ConnectFailure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        testing_support::TempDataDir fresh;
        testing_support::LogCapture lines;
        PointAt(c.baseUrl);
        sdk::DeviceInfo::Set({"dev-1", "Linux", "PC", "x86_64", "English"});
        Networking::getInstance().SetGameStatus();
        Networking::getInstance().send_unpaid_user_battle_status(1, 1, 0);
        Networking::Shutdown();

        auto got = lines.Lines();
        ASSERT_EQ(got.size(), 9u);
        for (std::size_t i = 0; i < got.size(); i += 3) {
            EXPECT_EQ(got[i], "\n Exception raised!");
            EXPECT_EQ(got[i + 1].rfind("\nMessage:", 0), 0u) << got[i + 1];
            EXPECT_GT(got[i + 1].size(), std::string("\nMessage:").size());
            if (!c.message.empty()) {
                EXPECT_EQ(got[i + 1], c.message);
            }
            EXPECT_EQ(got[i + 2], c.status);
        }
        // The game goes on: the session was counted all the same.
        EXPECT_EQ(engine::Prefs::GetInt("numberOfSessionPlayed", -1), 1);
    }
    EXPECT_EQ(erroring.Requests().size(), 3u);
}

TEST_F(NetworkingTest, TheLoadingScreenOpensTheSessionAfterItsShortWait) {
    sdk::RemoteConfigBehaviour held;
    held.holdAnswers = true;  // the loading screen stays up for the whole test
    sdk::RemoteConfigService::Configure(held);
    content::MainScene scene;
    content::BuildPanelSwitcher(scene);
    content::BuildLoadingPanel(scene);

    while (engine::Time::time < 0.18) engine::Engine::Instance().Tick(1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::GetInt("numberOfSessionPlayed", 0), 0);
    EXPECT_EQ(Networking::PendingRequests(), 0u);
    while (engine::Time::time < 0.25) engine::Engine::Instance().Tick(1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::GetInt("numberOfSessionPlayed", 0), 1);

    auto requests = Flush();
    ASSERT_EQ(requests.size(), 2u);
    Only(requests, "send_unpaid_user_session_activity");
    Only(requests, "send_unpaid_user_current_status");
}

// Sends a play-step report from every frame, as the HUD does on each press.
class EveryFrameReporter : public engine::Component {
public:
    void Update() override { Networking::getInstance().send_unpaid_user_battle_status(1, 0, 0); }
};

TEST_F(NetworkingTest, AServerThatAnswersLateNeverHoldsUpAFrame) {
    server.AnswerAfter(30s);
    auto options = Networking::ClientOptions();
    options.totalTimeout = 60s;
    options.shutdownGrace = 100ms;
    Networking::UseClientOptions(options);

    engine::GameObject::Create("Reporter")->AddComponent<EveryFrameReporter>();
    for (int frame = 0; frame < 10; ++frame) engine::Engine::Instance().Tick(1.0 / 60.0);

    // Had a frame waited for its answer, the server would have answered (or the request timed out) by now.
    ASSERT_TRUE(server.WaitForStalled(options.maxRunning));
    EXPECT_EQ(Networking::PendingRequests(), 10u);
    EXPECT_EQ(server.Held(), options.maxRunning);
    EXPECT_TRUE(log.Lines().empty());

    // Quit cuts what is still out after the grace period; a cut report writes no failure lines.
    Networking::Shutdown();
    EXPECT_EQ(Networking::PendingRequests(), 0u);
    EXPECT_TRUE(log.Lines().empty());
    server.Release();
}

TEST_F(NetworkingTest, TenThousandReportsToAStalledServerStayWithinTheQueueBound) {
    server.Stall();
    auto options = Networking::ClientOptions();
    options.shutdownGrace = 100ms;
    options.totalTimeout = 60s;
    Networking::UseClientOptions(options);

    constexpr std::size_t kReports = 10000;
    for (std::size_t i = 0; i < kReports; ++i) Networking::getInstance().send_unpaid_user_battle_status(1, 0, 0);

    EXPECT_EQ(Networking::PendingRequests(), options.maxWaiting);
    ASSERT_TRUE(server.WaitForStalled(options.maxRunning));
    EXPECT_EQ(server.Held(), options.maxRunning);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), kReports - options.maxWaiting);
    EXPECT_NE(lines.front().find("dropped GET " + server.BaseUrl() + "hatchlingyard/send_unpaid_user_battle_status"),
              std::string::npos)
        << lines.front();
    EXPECT_EQ(lines.front().find("udid"), std::string::npos) << "a log line must not carry the report";

    Networking::Shutdown();
    EXPECT_EQ(Networking::PendingRequests(), 0u);
    server.Release();
}

}  // namespace
