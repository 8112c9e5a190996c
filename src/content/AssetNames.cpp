/*
 * Builds asset names from their parts and takes such names apart again. The small builders in the
 * middle join fixed prefixes with kinds, stages, environments and indexes, while Describe
 * recognises the prefixes and fills an AssetInfo. The two sides have to agree: a changed prefix or
 * separator in a builder needs the same change in Describe, whose offsets are the prefix lengths.
 * Names that do not fit the scheme give nullopt.
 */
#include "content/AssetNames.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace content::assets {
namespace {

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A whole decimal number, nothing before or after it.
std::optional<int> Number(std::string_view text) {
    // Nine digits reach 999999999 at most, which fits a 32-bit int, so the conversion below cannot
    // overflow. Leading zeros are accepted: "007" gives 7.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<EnvironmentId> EnvironmentFromName(std::string_view name) {
    // Compares with the spelling EnvironmentName produces, case included, so both directions share
    // one source of names.
    for (EnvironmentId id : kModelEnvironments)
        if (EnvironmentName(id) == name) return id;
    return std::nullopt;
}

// "product_egg" or "productB_Winter" into stage and environment.
bool ModelLeaf(std::string_view leaf, AssetInfo& info) {
    if (leaf == "product_egg") {
        // The egg has no environment in its name, so that field keeps its default.
        info.stage = 0;
        return true;
    }
    // The length test comes before leaf[8] is read and ensures at least one character after the
    // underscore. In "productB_Winter" the letter is at 7, the underscore at 8 and the environment
    // starts at 9.
    if (!StartsWith(leaf, "product") || leaf.size() < 10 || leaf[8] != '_') return false;
    const char letter = leaf[7];
    if (letter < 'A' || letter > 'E') return false;
    auto environment = EnvironmentFromName(leaf.substr(9));
    if (!environment) return false;
    // Letters A to E become stages 1 to 5, so B gives 2. The fields are written only after each
    // check has passed, so a rejected leaf leaves info as it was.
    info.stage = letter - 'A' + 1;
    info.environment = *environment;
    return true;
}

// "<prefix><number>" with the number checked against [1, max].
std::optional<int> Numbered(std::string_view name, std::string_view prefix, int max) {
    // With the prefix "nightlight_" and a maximum of 2, "nightlight_2" gives 2, while
    // "nightlight_3" and "nightlight_" give nothing.
    if (!StartsWith(name, prefix)) return std::nullopt;
    auto n = Number(name.substr(prefix.size()));
    if (!n || *n < 1 || *n > max) return std::nullopt;
    return n;
}

}  // namespace

// The reverse of the letter step in ModelLeaf: 1 gives "A" and 5 gives "E". Stages outside that
// range give an empty string.
std::string StageLetter(int stage) {
    if (stage < 1 || stage > 5) return {};
    return std::string(1, static_cast<char>('A' + stage - 1));
}

std::string EnvironmentName(EnvironmentId environment) {
    const char* name = EnvironmentIdName(environment);
    // An environment without a name is spelled "Normal", so the builders never put an empty piece
    // into a path.
    return name ? name : "Normal";
}

std::string ModelName(int kind, int stage, EnvironmentId environment) {
    // Stages outside 1 to 5 show the egg, which also means StageLetter below is never empty. Kind
    // 3 at stage 2 in Normal gives "3/productB_Normal".
    if (stage < 1 || stage > 5) return std::to_string(kind) + "/product_egg";
    // Grown models exist in the six environments only; no environment shows the Normal one.
    if (environment == EnvironmentId::NullEnvironment) environment = EnvironmentId::Normal;
    return std::to_string(kind) + "/product" + StageLetter(stage) + "_" + EnvironmentName(environment);
}

std::string ModelPart(int kind, int stage, EnvironmentId environment, const std::string& part) {
    return ModelName(kind, stage, environment) + "/" + part;
}

// The kind appears twice, as folder and as start of the leaf: kind 12, suffix "b" and picture 3
// give "Animal/12/12b_3".
std::string EyePicture(int kind, const std::string& suffix, int picture) {
    const std::string id = std::to_string(kind);
    return "Animal/" + id + "/" + id + suffix + "_" + std::to_string(picture);
}

std::string CrackMap(int index) { return "egg/crack_" + std::to_string(index); }
std::string EnvironmentObject(EnvironmentId environment) { return "environment/" + EnvironmentName(environment); }
std::string EnvironmentPart(EnvironmentId environment, const std::string& part) {
    return EnvironmentObject(environment) + "/" + part;
}
std::string NightLight(int index) { return "nightlight_" + std::to_string(index); }
std::string EggCrackSound(int index) { return "sound/egg_crack_" + std::to_string(index); }
std::string Music(EnvironmentId environment) { return "music/" + EnvironmentName(environment); }
std::string Fruit(const std::string& name) { return "fruit/" + name; }
std::string EmojiPicture(const std::string& state) { return "emoji/" + state; }
std::string EmojiSound(const std::string& state) { return "sound/emoji_" + state; }
std::string UiPicture(const std::string& name) { return "ui/" + name; }
std::string SceneTitle(const std::string& title) { return "scene/" + title; }
std::string Effect(const std::string& name) { return "fx/" + name; }
std::string SignLetter(const std::string& board, int index) { return "sign/" + board + "/" + std::to_string(index); }

// Tests run from fixed names through the known prefixes to the model form, which has no prefix
// word of its own. A name that matches a prefix but is malformed mostly returns nullopt on the
// spot and does not fall on to the later tests.
std::optional<AssetInfo> Describe(const std::string& fullName) {
    const std::string_view name = fullName;
    AssetInfo info;
    using C = AssetInfo::Category;
    // Captures info by reference, so an index or environment set before the call is part of what
    // it returns.
    auto simple = [&](C category, std::string part = {}) {
        info.category = category;
        info.part = std::move(part);
        return std::optional<AssetInfo>(info);
    };
    if (name == kSky) return simple(C::Sky);
    if (name == kSkyDay) return simple(C::Sky, "day");
    if (name == kSkyNight) return simple(C::Sky, "night");
    if (name == kSun) return simple(C::Sun);
    if (name == kNest) return simple(C::Nest);
    if (name == kNestMesh) return simple(C::Nest, "straw");
    if (auto n = Numbered(name, "nightlight_", 2)) {
        info.index = *n;
        return simple(C::NightLight);
    }
    if (auto n = Numbered(name, "egg/crack_", kCrackMaps)) {
        info.index = *n;
        return simple(C::CrackMap);
    }
    if (StartsWith(name, "Animal/")) {
        // Animal/<kind>/<kind><a-e>_<1-4>
        const auto slash = name.find('/', 7);
        if (slash == std::string_view::npos) return std::nullopt;
        auto kind = Number(name.substr(7, slash - 7));
        const std::string_view leaf = name.substr(slash + 1);
        const std::string id = kind ? std::to_string(*kind) : std::string();
        // The leaf must repeat the kind and then hold exactly three characters, which keeps the
        // reads by position in range and the picture number to one digit. The id is rebuilt from
        // the number, so a kind with leading zeros, as in "Animal/07/07a_1", is rejected.
        if (!kind || !StartsWith(leaf, id) || leaf.size() != id.size() + 3 || leaf[id.size() + 1] != '_') return std::nullopt;
        const char suffix = leaf[id.size()];
        auto picture = Number(leaf.substr(id.size() + 2));
        if (suffix < 'a' || suffix > 'e' || !picture || *picture < 1 || *picture > kEyePictures) return std::nullopt;
        info.category = C::EyePicture;
        info.kind = *kind;
        // Suffixes a to e stand for stages 1 to 5, so "12b_3" is stage 2, picture 3.
        info.stage = suffix - 'a' + 1;
        info.index = *picture;
        return info;
    }
    if (StartsWith(name, "environment/")) {
        const std::string_view rest = name.substr(12);
        const auto slash = rest.find('/');
        // Without a slash the position is npos and substr takes the whole rest, so the bare
        // environment object and its parts share this path.
        auto environment = EnvironmentFromName(rest.substr(0, slash));
        if (!environment) return std::nullopt;
        info.environment = *environment;
        return simple(C::Environment, slash == std::string_view::npos ? std::string() : std::string(rest.substr(slash + 1)));
    }
    if (StartsWith(name, "music/")) {
        auto environment = EnvironmentFromName(name.substr(6));
        if (!environment) return std::nullopt;
        info.environment = *environment;
        return simple(C::Music);
    }
    // Must come before the general sound case, which would cut a number off the end of the state.
    // The part keeps its "emoji_" start.
    if (StartsWith(name, "sound/emoji_")) return simple(C::Sound, std::string(name.substr(6)));
    if (StartsWith(name, "sound/")) {
        std::string effect(name.substr(6));
        // Splits a numbered variant from its effect: "sound/egg_crack_3" gives "egg_crack" with
        // index 3. A last piece that is not a number stays, so "sound/egg_crack" keeps its full
        // name and the default index.
        const auto cut = effect.find_last_of('_');
        if (cut != std::string::npos)
            if (auto n = Number(std::string_view(effect).substr(cut + 1))) {
                info.index = *n;
                effect.erase(cut);
            }
        return simple(C::Sound, effect);
    }
    if (StartsWith(name, "fruit/")) return simple(C::Fruit, std::string(name.substr(6)));
    if (StartsWith(name, "emoji/")) return simple(C::Emoji, std::string(name.substr(6)));
    if (StartsWith(name, "ui/")) return simple(C::Ui, std::string(name.substr(3)));
    if (StartsWith(name, "scene/")) return simple(C::SceneTitle, std::string(name.substr(6)));
    if (StartsWith(name, "fx/")) return simple(C::Effect, std::string(name.substr(3)));
    if (StartsWith(name, "sign/")) {
        const std::string_view rest = name.substr(5);
        const auto slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        // Letter positions have no upper limit here and may be 0, unlike the numbers that go
        // through Numbered.
        auto n = Number(rest.substr(slash + 1));
        if (!n) return std::nullopt;
        info.index = *n;
        return simple(C::Sign, std::string(rest.substr(0, slash)));
    }
    // <kind>/<model>[/<part>]
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    auto kind = Number(name.substr(0, slash));
    if (!kind) return std::nullopt;
    const std::string_view rest = name.substr(slash + 1);
    const auto partSlash = rest.find('/');
    info.kind = *kind;
    // "3/productB_Winter/wing" gives kind 3, stage 2, Winter and the part "wing"; without a second
    // slash the part stays empty. The kind already written to info does no harm on failure, since
    // nullopt is returned in its place.
    if (!ModelLeaf(rest.substr(0, partSlash), info)) return std::nullopt;
    info.category = C::Model;
    if (partSlash != std::string_view::npos) info.part = std::string(rest.substr(partSlash + 1));
    return info;
}

}  // namespace content::assets
