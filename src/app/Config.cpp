/*
 * Builds the game's configuration from up to three TOML files. Each file is read, parsed and
 * checked against the list of known settings before it is merged over the earlier ones, so an
 * error can still point at the file and position it came from. ReadGameSettings and ReadSeconds
 * then check the kind and range of single values, where the message names just the key. Problems
 * are reported by throwing ConfigError, so a caller gets either checked values or no result.
 */
#include "app/Config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "app/PrintableText.h"

namespace app {
namespace {

// Every setting the game reads. A table's name is known through its keys.
constexpr std::array kKnownSettings = {
    std::string_view("game.seed"),
    std::string_view("window.width"),
    std::string_view("window.height"),
    std::string_view("sound.music_volume"),
    std::string_view("sound.effects_volume"),
    std::string_view("telemetry.server_url"),
    std::string_view("remote_config.dependency_status"),
    std::string_view("remote_config.fetch_latency_s"),
    std::string_view("remote_config.fetch_outcome"),
    std::string_view("remote_config.values"),
    // The advert settings check their own table, keys and forms (app/AdsSettings).
    std::string_view("ads"),
};
// Settings whose value is a table of names the game does not fix.
constexpr std::array kOpenTables = {std::string_view("remote_config.values")};

bool IsKnownKey(std::string_view key) {
    for (auto k : kKnownSettings)
        if (k == key) return true;
    return false;
}

// "game" counts as a table because "game.seed" starts with it and a dot follows; "gam" does not,
// since an "e" follows. The size test keeps the index for that dot inside the string.
bool IsKnownTable(std::string_view key) {
    for (auto k : kKnownSettings)
        if (k.size() > key.size() && k.compare(0, key.size(), key) == 0 && k[key.size()] == '.') return true;
    return false;
}

bool IsOpenTable(std::string_view key) {
    for (auto k : kOpenTables)
        if (k == key) return true;
    return false;
}

std::string Where(const std::string& path, const toml::source_region& source) {
    if (source.begin.line == 0) return path;
    return fmt::format("{}:{}:{}", path, source.begin.line, source.begin.column);
}

// Refuses the first key of `table` (and of the tables in it) that the game does not read.
void RefuseUnknown(const std::string& path, const toml::table& table, const std::string& prefix) {
    for (auto&& [key, value] : table) {
        const std::string name = prefix.empty() ? std::string(key.str()) : prefix + "." + std::string(key.str());
        // Open tables and known keys are passed over without a look inside. That leaves the names
        // under remote_config.values free, and the contents of ads to the code that reads them.
        if (IsOpenTable(name)) continue;
        if (IsKnownKey(name)) continue;
        if (IsKnownTable(name)) {
            // A line such as window = 5 ends up here: the name is known, but as a table, so a
            // plain value cannot stand for it.
            const auto* inner = value.as_table();
            if (!inner) throw ConfigError(fmt::format("{}: {}: expected a table", Where(path, value.source()),
                                                      PrintableLine(name)));
            RefuseUnknown(path, *inner, name);
            continue;
        }
        throw ConfigError(fmt::format("{}: {}: unknown {}", Where(path, key.source()), PrintableLine(name),
                                      value.is_table() ? "table" : "setting"));
    }
}

// Reads the whole file without ever blocking on it: a fifo or a device in the file's place is refused
// instead of waited on. Nothing when the file is absent.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    // O_NONBLOCK lets the open of a fifo without a writer return at once, so the file type check
    // below gets its chance to refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw ConfigError(fmt::format("{}: cannot read the configuration file: {}", path, std::strerror(errno)));
    }
    // Closes the descriptor on every way out from here, the throws included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw ConfigError(fmt::format("{}: cannot read the configuration file: {}", path, std::strerror(errno)));
    if (S_ISDIR(st.st_mode)) throw ConfigError(fmt::format("{}: is a folder, not a configuration file", path));
    if (!S_ISREG(st.st_mode)) throw ConfigError(fmt::format("{}: is not a regular file", path));
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ConfigError(fmt::format("{}: cannot read the configuration file: {}", path, std::strerror(errno)));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Tested after each chunk, so memory passes the limit by at most one buffer before reading
        // is given up. A file of exactly 1048576 bytes is still accepted.
        if (bytes.size() > kMaxConfigBytes)
            throw ConfigError(fmt::format("{}: larger than {} bytes; not a configuration file", path, kMaxConfigBytes));
    }
    return bytes;
}

std::optional<toml::table> ParseFile(const std::string& path) {
    std::optional<std::string> bytes = ReadRegularFile(path);
    if (!bytes) return std::nullopt;
    toml::table table;
    try {
        table = toml::parse(*bytes, path);
    } catch (const toml::parse_error& e) {
        const auto& where = e.source().begin;
        throw ConfigError(fmt::format("{}:{}:{}: {}", path, where.line, where.column, PrintableLine(e.description())));
    }
    RefuseUnknown(path, table, "");
    return table;
}

// An absent setting gives nothing, so the caller keeps its default, while a present value of
// another kind throws. value_exact does not convert: 1280.0 is refused where an integer is
// expected.
template <typename T>
std::optional<T> Typed(const toml::table& root, const char* path, const char* expected) {
    auto node = root.at_path(path);
    if (!node) return std::nullopt;
    if (node.is_boolean()) throw ConfigError(fmt::format("{}: expected {}", path, expected));
    if (auto v = node.value_exact<T>()) return v;
    throw ConfigError(fmt::format("{}: expected {}", path, expected));
}

}  // namespace

bool KnownSetting(std::string_view dottedKey) {
    if (IsKnownKey(dottedKey) || IsKnownTable(dottedKey)) return true;
    // Accepts names such as "remote_config.values.x", which the list itself cannot hold. The dot
    // is required, so "remote_config.valuesx" stays unknown.
    for (auto open : kOpenTables)
        if (dottedKey.size() > open.size() && dottedKey.compare(0, open.size(), open) == 0 &&
            dottedKey[open.size()] == '.')
            return true;
    return false;
}

// With window width 1280 and height 720 in base and just width 800 in over, base ends with 800 and
// 720. An array is replaced whole, and so is a table that meets a plain value, whichever side it
// is on.
void MergeInto(toml::table& base, const toml::table& over) {
    for (auto&& [key, value] : over) {
        auto* overTable = value.as_table();
        auto* baseTable = base.get_as<toml::table>(key);
        if (overTable && baseTable) MergeInto(*baseTable, *overTable);
        else base.insert_or_assign(key, value);
    }
}

toml::table LoadConfiguration(const std::string& packagedDefaults, const std::string& dataDirFile,
                              const std::optional<std::string>& commandLineFile) {
    toml::table root;
    if (auto defaults = ParseFile(packagedDefaults)) root = std::move(*defaults);
    if (auto own = ParseFile(dataDirFile)) MergeInto(root, *own);
    if (commandLineFile) {
        auto given = ParseFile(*commandLineFile);
        if (!given) throw ConfigError(fmt::format("{}: configuration file not found", *commandLineFile));
        MergeInto(root, *given);
    }
    return root;
}

double ReadSeconds(const toml::node& node, std::string_view key, double maxSeconds) {
    std::optional<double> seconds;
    // Whole numbers are tried on their own because value_exact<double> does not take an integer
    // node such as 5.
    if (auto i = node.value_exact<std::int64_t>()) seconds = static_cast<double>(*i);
    else if (auto d = node.value_exact<double>()) seconds = *d;
    if (!seconds) throw ConfigError(fmt::format("{}: expected a number of seconds", key));
    // TOML can spell inf and nan, and nan would slip past both comparisons, so finiteness is
    // tested as well.
    if (!std::isfinite(*seconds) || *seconds < 0.0 || *seconds > maxSeconds)
        throw ConfigError(fmt::format("{}: expected 0 to {} seconds, got {}", key, maxSeconds, *seconds));
    return *seconds;
}

GameSettings ReadGameSettings(const toml::table& root) {
    GameSettings s;
    if (auto seed = Typed<std::int64_t>(root, "game.seed", "an integer")) {
        // Refused before the cast below, which would turn -1 into 18446744073709551615.
        if (*seed < 0) throw ConfigError("game.seed: expected a non-negative integer");
        s.seed = static_cast<std::uint64_t>(*seed);
    }
    auto size = [&](const char* key, int fallback) {
        auto v = Typed<std::int64_t>(root, key, "an integer");
        if (!v) return fallback;
        // The range is tested on the 64-bit value, so a huge number cannot wrap into a plausible
        // size when narrowed to int.
        if (*v < 320 || *v > 7680) throw ConfigError(fmt::format("{}: expected a size from 320 to 7680", key));
        return static_cast<int>(*v);
    };
    s.windowWidth = size("window.width", s.windowWidth);
    s.windowHeight = size("window.height", s.windowHeight);
    auto volume = [&](const char* key, float fallback) {
        auto v = Typed<double>(root, key, "a number from 0 to 1");
        if (!v) return fallback;
        // Written as a negated range so that nan, for which both comparisons are false, is refused
        // too.
        if (!(*v >= 0.0 && *v <= 1.0)) throw ConfigError(fmt::format("{}: expected a number from 0 to 1", key));
        return static_cast<float>(*v);
    };
    s.musicVolume = volume("sound.music_volume", s.musicVolume);
    s.effectsVolume = volume("sound.effects_volume", s.effectsVolume);
    return s;
}

}  // namespace app
