#include "app/TelemetrySettings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>
#include <fmt/format.h>

#include "app/Config.h"
#include "services/Networking.h"

namespace app {
namespace {

constexpr const char* kKey = "telemetry.server_url";

[[noreturn]] void Refuse(std::string_view url, std::string_view why) {
    throw ConfigError(fmt::format("{}: \"{}\" {}", kKey, url, why));
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// One part of the URL as the HTTP client will read it; empty when the URL has none.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

bool IsLoopback(std::string host) {
    for (auto& c : host) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (host == "localhost" || host == "[::1]") return true;
    // The client's parser has already turned short and numeric forms ("127.1") into four plain dotted
    // numbers. Anything else that merely looks like them ("127.0.048.1") it keeps as a host name, to be
    // looked up by name like any other, so only the plain form counts as this machine.
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

void ApplyTelemetrySettings(const toml::table& root) {
    Networking::serverLink.clear();
    const toml::node* node = root.at_path(kKey).node();
    if (!node) return;
    const auto text = node->value_exact<std::string>();
    if (!text) throw ConfigError(fmt::format("{}: expected a text", kKey));
    const std::string& url = *text;
    if (url.empty()) return;

    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7F) Refuse(url, "holds a space or a character that a URL cannot carry");
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        Refuse(url, "is not a URL");
    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    const std::string host = Part(parsed.get(), CURLUPART_HOST);
    if (scheme != "http" && scheme != "https") Refuse(url, "must start with https:// (or http:// on this machine)");
    if (host.empty()) Refuse(url, "names no host");
    if (!Part(parsed.get(), CURLUPART_USER).empty() || url.find('@') != std::string::npos)
        Refuse(url, "must not carry a user name or password");
    if (url.find_first_of("?#") != std::string::npos) Refuse(url, "must not carry a query or a fragment");
    if (url.back() != '/') Refuse(url, "must end in \"/\"");
    if (scheme == "http" && !IsLoopback(host))
        Refuse(url, "uses plain http:// for a host off this machine; use https:// (http:// is for 127.0.0.1, "
                    "::1 and localhost only)");
    Networking::serverLink = url + Networking::serverFolderName + "/";
}

}  // namespace app
