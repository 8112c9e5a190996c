#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace app {

// A configuration problem that stops the start: the message names the file (and line) or the key.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The packaged defaults, then "hatchlingyard.toml" in the data folder, then --config; later files override
// earlier ones key by key. A missing optional file is skipped; a missing --config file is an error. Each
// file must be a regular file (a folder, a fifo or a device is refused, never waited on) of at most
// kMaxConfigBytes, and may hold only the tables and keys the game reads (KnownSetting): a misspelt key
// is refused with the file, line and column, instead of silently leaving its setting at the default.
toml::table LoadConfiguration(const std::string& packagedDefaults, const std::string& dataDirFile,
                              const std::optional<std::string>& commandLineFile);

// Far more than a configuration file needs; a bigger one is a mistake, not settings.
inline constexpr std::size_t kMaxConfigBytes = 1 << 20;

// Whether `dottedKey` ("telemetry.server_url") is a setting the game reads, or a table of them
// ("telemetry"); under "remote_config.values" any name is allowed (what the stand-in's server holds).
// New settings are added to the list in Config.cpp.
bool KnownSetting(std::string_view dottedKey);

// Deep merge: tables merge key by key, everything else in `over` replaces what `base` had.
void MergeInto(toml::table& base, const toml::table& over);

// A number of seconds from 0 to `maxSeconds`, integer or decimal; refused naming `key` otherwise. Every
// latency and time-out goes through it before it becomes a duration.
double ReadSeconds(const toml::node& node, std::string_view key, double maxSeconds);

// The game's own settings that the front-ends read.
struct GameSettings {
    std::optional<std::uint64_t> seed;
    int windowWidth = 1280;
    int windowHeight = 720;
    float musicVolume = 1.0f;    // [sound], 0 to 1
    float effectsVolume = 1.0f;
};
GameSettings ReadGameSettings(const toml::table& root);

}  // namespace app
