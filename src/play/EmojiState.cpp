/*
 * Converts between reactions and their names through one table, also accepting a reaction's number
 * as text.
 */
#include "play/EmojiState.h"

#include <array>

namespace {
// Must stay in the order of the enum's numbers, since both look-ups use the position as the value.
constexpr std::array<const char*, kEmojiStateCount> kNames = {"Happy", "Angry", "Sad", "Vomitted", "Sick", "Disturbed"};
}

std::string EmojiStateName(EmojiState state) {
    const int i = static_cast<int>(state);
    return i >= 0 && i < kEmojiStateCount ? kNames[static_cast<std::size_t>(i)] : "";
}

std::optional<EmojiState> EmojiStateFromName(const std::string& name) {
    for (int i = 0; i < kEmojiStateCount; ++i)
        if (name == kNames[static_cast<std::size_t>(i)]) return static_cast<EmojiState>(i);
    // Nine digits at most keep the sum below within an int.
    if (name.empty() || name.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= kEmojiStateCount) return std::nullopt;
    return static_cast<EmojiState>(value);
}
