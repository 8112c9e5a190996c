#pragma once
#include <string_view>
#include <vector>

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

}  // namespace store
