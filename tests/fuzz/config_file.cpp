// The configuration file in the data folder, read over the packaged defaults and acted on by every part
// that reads it, as a start does. A file that cannot be taken stops the start with a ConfigError; any other
// exception escaping here would have ended the game without its one-line message.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Config.h"
#include "app/RemoteConfigSettings.h"
#include "app/TelemetrySettings.h"
#include "support/FuzzSupport.h"

namespace {
std::string packaged, local;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    local = fuzz_support::DataFolder() + "/hatchlingyard.toml";
    packaged = std::string(HY_PACKAGED_DIR_DEFAULT) + "/hatchlingyard.toml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(local, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const toml::table config = app::LoadConfiguration(packaged, local, std::nullopt);
        const app::GameSettings settings = app::ReadGameSettings(config);
        FUZZ_CHECK(settings.windowWidth > 0 && settings.windowHeight > 0);
        app::ApplyRemoteConfigSettings(config);
        app::ApplyTelemetrySettings(config);
    } catch (const app::ConfigError&) {
    }
    return 0;
}
