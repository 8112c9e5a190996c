/*
 * Reads one table of the configuration into a local behaviour object and hands it to the service
 * in a single call. Each key is checked for type and then for a known name or range, and the first
 * bad one throws. Since Configure comes last, a refused table leaves the service as it was.
 */
#include "app/RemoteConfigSettings.h"

#include <string>

#include <fmt/format.h>

#include "app/Config.h"
#include "sdk/RemoteConfigService.h"

namespace app {
namespace {

constexpr const char* kTable = "remote_config";
// No real service keeps a phone waiting longer; the loading screen gives up after 3 s anyway.
constexpr double kMaxLatencySeconds = 3600.0;

// Full dotted name for messages; ServerValue passes "values.x" and gets "remote_config.values.x",
// so the player can find the line.
std::string Key(std::string_view name) { return fmt::format("{}.{}", kTable, name); }

// The names a setting may take, as the message of a refused one lists them: "a", "b" or "c".
std::string Choices(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += fmt::format("\"{}\"", names[i]);
    }
    return text;
}

// value_exact does no conversion, so the type written in the file is the type served: 1 stays an
// integer and 1.0 a decimal. The order of the tests therefore does not matter. Arrays, tables and
// dates match none of them and are refused.
sdk::ConfigValue ServerValue(std::string_view key, const toml::node& node) {
    if (auto v = node.value_exact<std::string>()) return *v;
    if (auto v = node.value_exact<std::int64_t>()) return *v;
    if (auto v = node.value_exact<double>()) return *v;
    if (auto v = node.value_exact<bool>()) return *v;
    throw ConfigError(fmt::format("{}: expected a text, an integer, a decimal number or true/false",
                                  Key(fmt::format("values.{}", key))));
}

}  // namespace

void ApplyRemoteConfigSettings(const toml::table& root) {
    sdk::RemoteConfigBehaviour behaviour;
    const auto* node = root.get(kTable);
    if (!node) {
        // Configure is called even without the table, so the service gets the defaults explicitly
        // rather than keeping an earlier setup.
        sdk::RemoteConfigService::Configure(behaviour);
        return;
    }
    const auto* table = node->as_table();
    // Reached when the name is there but holds something else, as in remote_config = 3.
    if (!table) throw ConfigError(fmt::format("{}: expected a table", kTable));

    for (auto&& [name, value] : *table) {
        const std::string_view key = name.str();
        if (key == "dependency_status") {
            auto text = value.value_exact<std::string>();
            if (!text) throw ConfigError(Key(key) + ": expected a text");
            auto status = sdk::DependencyStatusFromName(*text);
            // The text had the right type but is no known name, so the message quotes it and lists
            // the accepted ones.
            if (!status)
                throw ConfigError(fmt::format("{}: unknown status \"{}\", expected one of {}", Key(key), *text,
                                              Choices(sdk::DependencyStatusNames())));
            behaviour.dependencyStatus = *status;
        } else if (key == "fetch_latency_s") {
            behaviour.fetchLatencySeconds = ReadSeconds(value, Key(key), kMaxLatencySeconds);
        } else if (key == "fetch_outcome") {
            auto text = value.value_exact<std::string>();
            if (!text) throw ConfigError(Key(key) + ": expected a text");
            auto outcome = sdk::FetchOutcomeFromName(*text);
            if (!outcome)
                throw ConfigError(fmt::format("{}: unknown outcome \"{}\", expected {}", Key(key), *text,
                                              Choices(sdk::FetchOutcomeNames())));
            behaviour.fetchOutcome = *outcome;
        } else if (key == "values") {
            const auto* values = value.as_table();
            if (!values) throw ConfigError(Key(key) + ": expected a table");
            // Keys here are free names chosen by the content, so unlike the settings above none is
            // unknown; only the type of the value can be refused.
            for (auto&& [valueKey, serverValue] : *values)
                behaviour.serverValues.emplace(std::string(valueKey.str()), ServerValue(valueKey.str(), serverValue));
        } else {
            throw ConfigError(fmt::format("{}: unknown setting", Key(key)));
        }
    }
    sdk::RemoteConfigService::Configure(behaviour);
}

}  // namespace app
