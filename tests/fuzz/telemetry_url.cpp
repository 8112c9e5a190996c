// telemetry.server_url of the configuration file. A URL that is taken can only send in clear to this
// machine, and carries nothing the reports' query strings could be confused by.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>
#include <string>

#include "app/Config.h"
#include "app/TelemetrySettings.h"
#include "services/Networking.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(fuzz_support::Text(data, size));
    toml::table root;
    root.insert("telemetry", toml::table{{"server_url", url}});
    try {
        app::ApplyTelemetrySettings(root);
    } catch (const app::ConfigError&) {
        FUZZ_CHECK(Networking::serverLink.empty());
        return 0;
    }
    if (url.empty()) {
        FUZZ_CHECK(Networking::serverLink.empty());
        return 0;
    }
    FUZZ_CHECK(Networking::serverLink.rfind(url, 0) == 0 && url.back() == '/');
    for (unsigned char c : url) FUZZ_CHECK(c > 0x20 && c < 0x7F && c != '?' && c != '#' && c != '@');
    std::string lower;
    for (char c : url) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The client reads "https:/host" and "http:host" as it reads "scheme://host", so the rule is on the scheme.
    if (lower.rfind("http:", 0) != 0) {
        FUZZ_CHECK(lower.rfind("https:", 0) == 0);
        return 0;
    }
    // Plain http: read the host again the C library's way, which takes every numeric form ("127.1",
    // "2130706433"), and it must be this machine.
    const std::size_t at = lower.find_first_not_of('/', 5);
    FUZZ_CHECK(at != std::string::npos);
    const std::string rest = lower.substr(at);
    const std::string host = rest.starts_with("[") ? rest.substr(0, rest.find(']') + 1)
                                                   : rest.substr(0, rest.find_first_of("/:"));
    in_addr address{};
    in6_addr address6{};
    // An IPv6 host may carry a zone after "%", which names an interface and does not move the address.
    const std::string inner = host.size() > 2 ? host.substr(1, host.size() - 2) : "";
    const bool loopback6 = host.size() > 2 && host.front() == '[' &&
                           inet_pton(AF_INET6, inner.substr(0, inner.find('%')).c_str(), &address6) == 1 &&
                           IN6_IS_ADDR_LOOPBACK(&address6);
    FUZZ_CHECK(host == "localhost" || loopback6 ||
               (inet_aton(host.c_str(), &address) != 0 && (ntohl(address.s_addr) >> 24) == 127));
    return 0;
}
