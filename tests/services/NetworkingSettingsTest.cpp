#include <gtest/gtest.h>

#include <string>

#include "app/Config.h"
#include "app/TelemetrySettings.h"
#include "services/Networking.h"
#include "support/TempDataDir.h"

namespace {

toml::table WithUrl(const std::string& url) { return toml::table{{"telemetry", toml::table{{"server_url", url}}}}; }

TEST(NetworkingSettings, AcceptedUrlsBecomeTheServerLink) {
    testing_support::TempDataDir dir;
    struct Case {
        std::string url, link;
    } cases[] = {
        {"https://telemetry.example.com/", "https://telemetry.example.com/hatchlingyard/"},
        {"https://telemetry.example.com:8443/games/", "https://telemetry.example.com:8443/games/hatchlingyard/"},
        {"http://127.0.0.1:8765/", "http://127.0.0.1:8765/hatchlingyard/"},
        {"http://127.45.6.7/", "http://127.45.6.7/hatchlingyard/"},
        {"http://localhost:9000/", "http://localhost:9000/hatchlingyard/"},
        {"http://LOCALHOST/", "http://LOCALHOST/hatchlingyard/"},
        {"http://[::1]:8765/", "http://[::1]:8765/hatchlingyard/"},
        {"http://127.1:8765/", "http://127.1:8765/hatchlingyard/"},
        {"http://2130706433/", "http://2130706433/hatchlingyard/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        Networking::serverLink = "left over";
        app::ApplyTelemetrySettings(WithUrl(c.url));
        EXPECT_EQ(Networking::serverLink, c.link) << c.url;
    }
    Networking::serverLink = "left over";
    app::ApplyTelemetrySettings(toml::table{});
    EXPECT_EQ(Networking::serverLink, "");
    app::ApplyTelemetrySettings(toml::table{{"telemetry", toml::table{}}});
    EXPECT_EQ(Networking::serverLink, "");
}

TEST(NetworkingSettings, RefusedUrlsStopTheStartWithAMessageNamingTheKey) {
    testing_support::TempDataDir dir;
    struct Case {
        std::string url, why;
    } cases[] = {
        {"http://telemetry.example.com/", "https://"},
        {"http://128.0.0.1/", "https://"},
        {"http://127.0.0.1.example.com/", "https://"},
        {"http://localhost.example.com/", "https://"},
        {"http://[::2]/", "https://"},
        {"http://2130706432.example/", "https://"},
        {"http://0x80000001/", "https://"},
        {"http://127.0.0.1@example.com/", "user name"},
        {"https://user:secret@telemetry.example.com/", "user name"},
        {"ftp://127.0.0.1/", "https://"},
        {"telemetry.example.com/", "not a URL"},
        {"https://telemetry.example.com", "end in"},
        {"https://telemetry.example.com/x?y=1/", "query"},
        {"https://telemetry.example.com/#/", "query"},
        {"https://telemetry.example.com /", "space"},
        {"https:///", ""},
    };
    for (const auto& c : cases) {
        Networking::serverLink.clear();
        try {
            app::ApplyTelemetrySettings(WithUrl(c.url));
            ADD_FAILURE() << c.url << " was accepted as " << Networking::serverLink;
        } catch (const app::ConfigError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("telemetry.server_url: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
        EXPECT_EQ(Networking::serverLink, "") << c.url;
    }

    try {
        app::ApplyTelemetrySettings(toml::table{{"telemetry", toml::table{{"server_url", 8765}}}});
        ADD_FAILURE() << "a number was accepted";
    } catch (const app::ConfigError& e) {
        EXPECT_STREQ(e.what(), "telemetry.server_url: expected a text");
    }
}

}  // namespace
