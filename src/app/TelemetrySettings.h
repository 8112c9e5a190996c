#pragma once
#include <toml++/toml.h>

namespace app {

// Points the server telemetry at telemetry.server_url of the configuration. Absent or empty: no server,
// and no report is sent or logged. The URL must end in "/" and carry no query, fragment or user name;
// plain http:// is taken only for a loopback host (127.0.0.0/8, ::1, localhost), anything else must be
// https://. A URL that breaks this throws ConfigError naming the key, so the game never starts sending
// its reports in clear to a host off this machine.
void ApplyTelemetrySettings(const toml::table& root);

}  // namespace app
