#pragma once
#include <toml++/toml.h>

namespace app {

// Sets up the remote-settings stand-in from the table [remote_config] of the configuration (absent: its
// defaults, a phone without network). A malformed setting throws ConfigError naming the key, so a typo
// stops the start instead of quietly giving another behaviour.
//   dependency_status  "available" or an unavailable status name ("unavailable_missing", ...)
//   fetch_latency_s    seconds the fetch takes, 0 or more
//   fetch_outcome      "completed", "faulted" or "cancelled"
//   values             table of what the server returns: texts, integers, decimals, yes/no
void ApplyRemoteConfigSettings(const toml::table& root);

}  // namespace app
