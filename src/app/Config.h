#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include <toml++/toml.h>

namespace app {

// A configuration problem that stops the start: the message names the file (and line) or the key.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The packaged defaults, then "hatchlingyard.toml" in the data folder, then --config; later files override
// earlier ones key by key. A missing optional file is skipped; a missing --config file is an error.
toml::table LoadConfiguration(const std::string& packagedDefaults, const std::string& dataDirFile,
                              const std::optional<std::string>& commandLineFile);

// Deep merge: tables merge key by key, everything else in `over` replaces what `base` had.
void MergeInto(toml::table& base, const toml::table& over);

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
