#include "app/AdsSettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "ads/AdPlacement.h"
#include "app/Config.h"
#include "sdk/AdMobSdk.h"
#include "sdk/AppLovinMax.h"
#include "sdk/AudienceNetworkSdk.h"

namespace app {
namespace {

constexpr const char* kTable = "ads";
constexpr const char* kStandIn = "stand_in";

std::string Key(std::string_view name) { return fmt::format("{}.{}", kTable, name); }
std::string StandInKey(std::string_view name) { return fmt::format("{}.{}.{}", kTable, kStandIn, name); }

bool AllOf(std::string_view text, std::size_t from, std::size_t count, const std::function<bool(char)>& ok) {
    // Refuses a range that runs past the end, so the loop never reads outside the text. A count of
    // 0 passes, which is how an empty text satisfies the ironSource form.
    if (from + count > text.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!ok(text[i])) return false;
    return true;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool LowerHex(char c) { return Digit(c) || (c >= 'a' && c <= 'f'); }
bool Alnum(char c) { return Digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool KeyChar(char c) { return Alnum(c) || c == '_'; }

// "ca-app-pub-" + 16 digits + separator + 10 digits: 38 characters.
bool AdMobForm(std::string_view id, char separator) {
    constexpr std::string_view prefix = "ca-app-pub-";
    // The prefix fills positions 0 to 10, the first digits 11 to 26, the separator 27 and the last
    // digits 28 to 37. The size test comes first, so reading position 27 stays in range.
    return id.size() == 38 && id.substr(0, prefix.size()) == prefix && AllOf(id, 11, 16, Digit) &&
           id[27] == separator && AllOf(id, 28, 10, Digit);
}

bool DigitsUnderscoreDigits(std::string_view id) {
    const auto cut = id.find('_');
    // At least one digit is needed on each side. Cutting at the first underscore also rejects a
    // second one: "12_34" passes, while "12_3_4" fails because "3_4" is not all digits.
    if (cut == std::string_view::npos || cut == 0 || cut + 1 == id.size()) return false;
    return AllOf(id, 0, cut, Digit) && AllOf(id, cut + 1, id.size() - cut - 1, Digit);
}

// The rule for one field. The description goes into error messages as the text after "expected" or
// "not of the form"; emptyAllowed lets an empty text through without asking ok.
struct Form {
    // A view that owns nothing, so it must point at text that outlives the Form, as the string
    // literals in FormOf do.
    std::string_view description;
    std::function<bool(std::string_view)> ok;
    bool emptyAllowed;
};

// The first match wins, so exact names must stand before the prefixes that also cover them:
// "admob_app_id" needs "~" and would otherwise be caught by "admob_", which asks for "/". A field
// that matches no rule must be digits and may not be empty.
Form FormOf(std::string_view field) {
    if (field == "applovin_app_key")
        return {"86 letters, digits and underscores",
                [](std::string_view v) { return v.size() == 86 && AllOf(v, 0, v.size(), KeyChar); }, false};
    if (field.substr(0, 17) == "applovin_default_")
        return {"16 lowercase hexadecimal digits",
                [](std::string_view v) { return v.size() == 16 && AllOf(v, 0, v.size(), LowerHex); }, false};
    if (field == "admob_app_id")
        return {"\"ca-app-pub-\", 16 digits, \"~\" and 10 digits, or empty",
                [](std::string_view v) { return AdMobForm(v, '~'); }, true};
    if (field.substr(0, 6) == "admob_")
        return {"\"ca-app-pub-\", 16 digits, \"/\" and 10 digits, or empty",
                [](std::string_view v) { return AdMobForm(v, '/'); }, true};
    if (field.substr(0, 3) == "fb_" || field.substr(0, 9) == "facebook_")
        return {"digits, \"_\" and digits, or empty", DigitsUnderscoreDigits, true};
    if (field == "ironsrc_app_key")
        return {"letters and digits, or empty",
                [](std::string_view v) { return AllOf(v, 0, v.size(), Alnum); }, true};
    return {"digits", [](std::string_view v) { return !v.empty() && AllOf(v, 0, v.size(), Digit); }, false};
}

// Longer than any advert network takes or any advert lasts; also keeps every duration far from overflow.
constexpr double kMaxSeconds = 3600.0;

double Seconds(const toml::node& value, const std::string& key, bool zeroAllowed) {
    auto seconds = value.value<double>();
    // Whole numbers are accepted as well as fractions; the boolean test keeps true and false from
    // passing as numbers.
    if (!seconds || value.is_boolean()) throw ConfigError(key + ": expected a number of seconds");
    // TOML can write nan and inf, and nan would slip through the comparisons, so finiteness is
    // tested first. The limit itself is allowed: 3600 passes and 3600.5 throws. Zero passes for
    // the two latencies but not for shown_s.
    if (!std::isfinite(*seconds) || *seconds < 0.0 || (!zeroAllowed && *seconds == 0.0) || *seconds > kMaxSeconds)
        throw ConfigError(fmt::format("{}: expected {} seconds, up to {}", key, zeroAllowed ? "0 or more" : "more than 0",
                                      kMaxSeconds));
    return *seconds;
}

double Share(const toml::node& value, const std::string& key) {
    auto share = value.value<double>();
    if (!share || value.is_boolean()) throw ConfigError(key + ": expected a number from 0 to 1");
    // Both ends are allowed, so a rate of 0 or 1 can be set exactly.
    if (!std::isfinite(*share) || *share < 0.0 || *share > 1.0)
        throw ConfigError(fmt::format("{}: expected a number from 0 to 1, got {}", key, *share));
    return *share;
}

sdk::AdNetworkBehaviour ReadStandIn(const toml::node& node) {
    // Starts from the defaults of the struct, so a setting left out of the table keeps its
    // default.
    sdk::AdNetworkBehaviour behaviour;
    const auto* table = node.as_table();
    if (!table) throw ConfigError(Key(kStandIn) + ": expected a table");
    for (auto&& [name, value] : *table) {
        const std::string_view key = name.str();
        const std::string full = StandInKey(key);
        if (key == "init_latency_s") behaviour.initLatencySeconds = Seconds(value, full, true);
        else if (key == "load_latency_s") behaviour.loadLatencySeconds = Seconds(value, full, true);
        else if (key == "shown_s") behaviour.shownSeconds = Seconds(value, full, false);
        else if (key == "fill_rate") behaviour.fillRate = Share(value, full);
        else if (key == "display_failure_rate") behaviour.displayFailureRate = Share(value, full);
        else if (key == "reward_earned") {
            // An exact read converts nothing, so 1 or "true" is refused instead of being taken as
            // a flag.
            auto flag = value.value_exact<bool>();
            if (!flag) throw ConfigError(full + ": expected true or false");
            behaviour.rewardEarned = *flag;
        } else {
            throw ConfigError(full + ": unknown setting");
        }
    }
    return behaviour;
}

}  // namespace

void ApplyAdsSettings(const toml::table& root) {
    // Clears what an earlier call set, so a field left out of this configuration goes back to its
    // default.
    AdPlacement::Reset();
    sdk::AdNetworkBehaviour behaviour;
    // Stands for a missing "ads" table, so the same loop and checks run with no entries and
    // adverts stay enabled.
    const toml::table empty;
    const toml::table* table = &empty;
    if (const auto* node = root.get(kTable)) {
        table = node->as_table();
        if (!table) throw ConfigError(fmt::format("{}: expected a table", kTable));
    }

    // Held in a local until all checks are done, because the entries may come in any order and the
    // required fields can only be judged once the whole table has been read.
    bool enabled = true;
    const auto fields = AdPlacement::Fields();
    for (auto&& [name, value] : *table) {
        const std::string_view key = name.str();
        if (key == "enabled") {
            auto flag = value.value_exact<bool>();
            if (!flag) throw ConfigError(Key(key) + ": expected true or false");
            enabled = *flag;
            continue;
        }
        if (key == kStandIn) {
            behaviour = ReadStandIn(value);
            continue;
        }
        auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == key; });
        if (field == fields.end()) throw ConfigError(Key(key) + ": unknown setting");
        auto text = value.value_exact<std::string>();
        if (!text) throw ConfigError(Key(key) + ": expected a text");
        const Form form = FormOf(key);
        // Applies even when adverts are off: a required field written as an empty text throws,
        // while one left out altogether is accepted in that case.
        if (!(text->empty() && form.emptyAllowed) && !form.ok(*text))
            throw ConfigError(fmt::format("{}: not of the form {}", Key(key), form.description));
        *field->value = *text;
    }
    if (enabled) {
        // Looks at the final values, so a required field passes whether its value came from the
        // table or from the defaults. Optional fields need no second look, since the loop has
        // checked those it set.
        for (const auto& field : fields) {
            const Form form = FormOf(field.name);
            if (!form.emptyAllowed && !form.ok(*field.value))
                throw ConfigError(fmt::format("{}: missing; expected {} (or set ads.enabled = false)", Key(field.name),
                                              form.description));
        }
    }
    AdPlacement::adsEnabled = enabled;
    // The networks are configured last, so a ConfigError thrown above leaves their previous
    // behaviour in place.
    sdk::AppLovinMax::Configure(behaviour);
    sdk::AdMobSdk::Configure(behaviour);
    sdk::AudienceNetworkSdk::Configure(behaviour);
}

}  // namespace app
