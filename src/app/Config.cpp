#include "app/Config.h"

#include <filesystem>

#include <fmt/format.h>

namespace app {
namespace {

toml::table ParseFile(const std::string& path) {
    try {
        return toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        const auto& where = e.source().begin;
        throw ConfigError(fmt::format("{}:{}:{}: {}", path, where.line, where.column, e.description()));
    }
}

template <typename T>
std::optional<T> Typed(const toml::table& root, const char* path, const char* expected) {
    auto node = root.at_path(path);
    if (!node) return std::nullopt;
    if (auto v = node.value<T>()) return v;
    throw ConfigError(fmt::format("{}: expected {}", path, expected));
}

}  // namespace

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
    std::error_code ec;
    if (std::filesystem::exists(packagedDefaults, ec)) root = ParseFile(packagedDefaults);
    if (std::filesystem::exists(dataDirFile, ec)) MergeInto(root, ParseFile(dataDirFile));
    if (commandLineFile) {
        if (!std::filesystem::is_regular_file(*commandLineFile, ec))
            throw ConfigError(fmt::format("{}: configuration file not found", *commandLineFile));
        MergeInto(root, ParseFile(*commandLineFile));
    }
    return root;
}

GameSettings ReadGameSettings(const toml::table& root) {
    GameSettings s;
    if (auto seed = Typed<std::int64_t>(root, "game.seed", "an integer")) {
        if (*seed < 0) throw ConfigError("game.seed: expected a non-negative integer");
        s.seed = static_cast<std::uint64_t>(*seed);
    }
    auto size = [&](const char* key, int fallback) {
        auto v = Typed<std::int64_t>(root, key, "an integer");
        if (!v) return fallback;
        if (*v < 320 || *v > 7680) throw ConfigError(fmt::format("{}: expected a size from 320 to 7680", key));
        return static_cast<int>(*v);
    };
    s.windowWidth = size("window.width", s.windowWidth);
    s.windowHeight = size("window.height", s.windowHeight);
    auto volume = [&](const char* key, float fallback) {
        auto v = Typed<double>(root, key, "a number from 0 to 1");
        if (!v) return fallback;
        if (!(*v >= 0.0 && *v <= 1.0)) throw ConfigError(fmt::format("{}: expected a number from 0 to 1", key));
        return static_cast<float>(*v);
    };
    s.musicVolume = volume("sound.music_volume", s.musicVolume);
    s.effectsVolume = volume("sound.effects_volume", s.effectsVolume);
    return s;
}

}  // namespace app
