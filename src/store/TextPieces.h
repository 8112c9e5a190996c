#pragma once
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace store {

// Splits a stored list text at `separator`, keeping empty pieces: a stray or doubled separator shows up as
// an empty piece instead of shifting what follows, and an empty text is one empty piece. (The start-up
// singleton's ComponentsSeparatedByString is the other rule, dropping empty pieces.)
inline std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t at = text.find(separator, begin);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
}

// Splits at every occurrence of `separator` and drops the empty pieces (the start-up singleton's
// ComponentsSeparatedByString); an empty separator leaves the whole text as its one piece.
inline std::vector<std::string> SplitDroppingEmpty(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t at = text.find(separator, begin);
        if (at == std::string::npos) at = text.size();
        if (at > begin) pieces.push_back(text.substr(begin, at - begin));
        begin = at + separator.size();
    }
    return pieces;
}

// One piece of a stored list read as a decimal integer that fits an int, taken as it is: no blanks, no '+',
// nothing after the digits, and an empty piece is no number. A damaged piece throws std::invalid_argument
// naming what was read (`what`), the whole text and the piece, rather than passing for some number.
inline int DecimalPiece(std::string_view piece, std::string_view whole, std::string_view what) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    if (ec != std::errc() || ptr != end)
        throw std::invalid_argument(fmt::format("{} \"{}\": \"{}\" is not a decimal integer", what, whole, piece));
    return value;
}

}  // namespace store
