/*
 * Hands TOML to app::ApplyRemoteConfigSettings and reads back what
 * sdk::RemoteConfigService::Behaviour() then reports, so the settings are judged by their effect
 * on the service. Inline text goes through Apply, while the packaged config file is parsed from
 * disk. The behaviour is reached through static calls and so is shared state; each test, and each
 * refusal case, holds a TempDataDir of its own while it applies a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <toml++/toml.h>

#include "app/Config.h"
#include "app/RemoteConfigSettings.h"
#include "sdk/RemoteConfigService.h"
#include "support/TempDataDir.h"

namespace {

using sdk::RemoteConfigService;

// The case texts must be well-formed TOML: a syntax error would throw toml++'s own exception from
// toml::parse before the settings code ran, and the refusal test catches only app::ConfigError.
void Apply(std::string_view text) { app::ApplyRemoteConfigSettings(toml::parse(text)); }

TEST(RemoteConfigSettings, PackagedDefaultsBehaveLikeAPhoneWithoutNetwork) {
    testing_support::TempDataDir dir;
    app::ApplyRemoteConfigSettings(toml::parse_file(HY_TEST_SOURCE_DIR "/config/hatchlingyard.toml"));
    const auto b = RemoteConfigService::Behaviour();
    EXPECT_EQ(b.dependencyStatus, sdk::DependencyStatus::Available);
    EXPECT_DOUBLE_EQ(b.fetchLatencySeconds, 0.5);
    EXPECT_EQ(b.fetchOutcome, sdk::FetchOutcome::Faulted);
    EXPECT_TRUE(b.serverValues.empty());
}

TEST(RemoteConfigSettings, EverySettingIsTakenAndAnAbsentTableMeansTheDefaults) {
    testing_support::TempDataDir dir;
    // The latency is written as the integer 2 and read back as 2.0, so whole numbers are accepted
    // where a fraction could stand.
    Apply(R"(
        [remote_config]
        dependency_status = "unavailable_updating"
        fetch_latency_s = 2
        fetch_outcome = "completed"
        [remote_config.values]
        adSearchOrder2 = "801,3"
        EggTotalLevel = 9
        ratio = 0.5
        on = true
    )");
    auto b = RemoteConfigService::Behaviour();
    EXPECT_EQ(b.dependencyStatus, sdk::DependencyStatus::UnavailableUpdating);
    EXPECT_DOUBLE_EQ(b.fetchLatencySeconds, 2.0);
    EXPECT_EQ(b.fetchOutcome, sdk::FetchOutcome::Completed);
    // Compares types as well as values: 9 must arrive as a 64-bit integer, and "801,3" as one
    // string that is not split at its comma.
    EXPECT_EQ(b.serverValues, (sdk::ConfigValues{{"adSearchOrder2", std::string("801,3")},
                                                 {"EggTotalLevel", std::int64_t{9}},
                                                 {"ratio", 0.5},
                                                 {"on", true}}));

    // Applied on top of the settings above, in the same data folder, so the defaults seen next
    // must have replaced all four earlier values.
    Apply("[window]\nwidth = 800\n");
    b = RemoteConfigService::Behaviour();
    EXPECT_EQ(b.dependencyStatus, sdk::DependencyStatus::Available);
    EXPECT_DOUBLE_EQ(b.fetchLatencySeconds, 0.5);
    EXPECT_EQ(b.fetchOutcome, sdk::FetchOutcome::Faulted);
    EXPECT_TRUE(b.serverValues.empty());
}

TEST(RemoteConfigSettings, MalformedSettingIsRefusedNamingItsKey) {
    struct Case {
        const char* toml;
        // The expected start of the error message. The closing colon matters: without it,
        // "remote_config.fetch_latency" would also match a message about fetch_latency_s.
        const char* key;
    };
    const std::vector<Case> cases{
        {"[remote_config]\nfetch_outcome = \"timeout\"", "remote_config.fetch_outcome: "},
        {"[remote_config]\nfetch_outcome = 1", "remote_config.fetch_outcome: "},
        {"[remote_config]\nfetch_latency_s = -0.1", "remote_config.fetch_latency_s: "},
        {"[remote_config]\nfetch_latency_s = nan", "remote_config.fetch_latency_s: "},
        {"[remote_config]\nfetch_latency_s = \"1\"", "remote_config.fetch_latency_s: "},
        {"[remote_config]\nfetch_latency_s = true", "remote_config.fetch_latency_s: "},
        {"[remote_config]\ndependency_status = \"gone\"", "remote_config.dependency_status: "},
        {"[remote_config]\ndependency_status = false", "remote_config.dependency_status: "},
        {"[remote_config]\nvalues = 3", "remote_config.values: "},
        {"[remote_config.values]\nlist = [1, 2]", "remote_config.values.list: "},
        {"[remote_config]\nfetch_latency = 1", "remote_config.fetch_latency: "},
        {"remote_config = \"on\"", "remote_config: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toml);
        testing_support::TempDataDir dir;
        try {
            Apply(c.toml);
            ADD_FAILURE() << "accepted";
        } catch (const app::ConfigError& e) {
            // With a start position of 0, rfind can match only at the very beginning, so this
            // tests that the message starts with the key.
            EXPECT_EQ(std::string(e.what()).rfind(c.key, 0), 0u) << e.what();
        }
        // Nothing of a refused table takes effect.
        EXPECT_EQ(RemoteConfigService::Behaviour().fetchOutcome, sdk::FetchOutcome::Faulted);
    }
}

}  // namespace
