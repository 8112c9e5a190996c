// The [remote_config] table of the configuration file: the remote-settings stand-in's behaviour and the
// values its server holds. A table that is taken must also be one the service can act on: its dependency
// check and fetch are scheduled, then dropped unanswered.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/Config.h"
#include "app/RemoteConfigSettings.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/StandInWorker.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = "[remote_config]\n" + std::string(fuzz_support::Text(data, size));
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error&) {
        return 0;
    }
    try {
        app::ApplyRemoteConfigSettings(root);
    } catch (const app::ConfigError&) {
        return 0;
    }
    const sdk::RemoteConfigBehaviour taken = sdk::RemoteConfigService::Behaviour();
    FUZZ_CHECK(std::isfinite(taken.fetchLatencySeconds) && taken.fetchLatencySeconds >= 0);
    (void)sdk::RemoteConfigService::CheckAndFixDependenciesAsync();
    (void)sdk::RemoteConfigService::FetchAsync(std::chrono::seconds(0));
    sdk::StandInWorker::Stop();
    sdk::RemoteConfigService::Reset();
    return 0;
}
