#pragma once
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// Numbers stored as text in the player and catalogue files. Each caller chooses how forgiving it is: the
// strict read takes the text as it is, and a text typed by hand may have its blanks trimmed first.
namespace model_text {

// The whole text is one decimal integer that fits an int: no blanks, no '+', nothing after the digits.
inline std::optional<int> ReadDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Spaces, tabs and line ends around a value are dropped; blanks inside it are left to fail the read.
inline std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace model_text
