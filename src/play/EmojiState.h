#pragma once
#include <optional>
#include <string>

// The reactions a dragon shows to an answer; the number is the entry of EmojiSpawner::emojiDatas.
enum class EmojiState { Happy = 0, Angry = 1, Sad = 2, Vomitted = 3, Sick = 4, Disturbed = 5 };

inline constexpr int kEmojiStateCount = 6;

// "Happy" for Happy, as the answers' outcomes spell them once capitalised.
std::string EmojiStateName(EmojiState state);
// The state a name spells exactly (case-sensitive), or a decimal number 0 to 5 names; none otherwise.
std::optional<EmojiState> EmojiStateFromName(const std::string& name);
