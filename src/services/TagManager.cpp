/*
 * Supplies the built-in settings: GetAdSequence parses the ad order text into numbers, and
 * AllSettings lists each key with its value.
 */
#include "services/TagManager.h"

#include <charconv>
#include <stdexcept>

#include "engine/ProcessState.h"

namespace {
engine::ResetHook resetAdOrder([] { TagManager::adOrderList.clear(); });
}  // namespace

std::vector<int> TagManager::GetAdSequence() {
    // Parsing finishes before the assignment, so a text that throws leaves the previous list in
    // place.
    adOrderList = ParseAdSequence(VALUE_AD_SEQUENCE);
    return adOrderList;
}

std::vector<int> TagManager::ParseAdSequence(std::string_view text) {
    std::vector<int> list;
    std::string_view rest = text;
    while (true) {
        const auto comma = rest.find(',');
        const auto piece = rest.substr(0, comma);
        int number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The whole piece must be a number: "3,1" gives 3 and 1, while "3,,1", "3, 1", "3x" and an
        // empty text throw.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
            throw std::invalid_argument("ad search order: \"" + std::string(piece) + "\" is not a whole number");
        list.push_back(number);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return list;
}

std::vector<TagManager::Setting> TagManager::AllSettings() {
    std::vector<Setting> all{{KEY_AD_SEQUENCE, VALUE_AD_SEQUENCE}};
// Expands once per integer setting, so an entry added to the list macro appears here by itself.
#define HY_TAG_MANAGER_ENTRY(field, key, builtIn) all.push_back({KEY_##field, VALUE_##field});
    HY_TAG_MANAGER_INT_SETTINGS(HY_TAG_MANAGER_ENTRY)
#undef HY_TAG_MANAGER_ENTRY
    return all;
}
