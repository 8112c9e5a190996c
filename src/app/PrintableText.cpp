/*
 * Makes text fit for one terminal line. PrintableLine decodes UTF-8 by hand and keeps or escapes
 * what it finds; OneLine first folds line breaks and tabs into spaces, then hands the result to
 * PrintableLine, so breaks never reach it as escapes on that path.
 */
#include "app/PrintableText.h"

#include <cstdint>

#include <fmt/format.h>

namespace app {

std::string PrintableLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](unsigned char c) { out += fmt::format("\\x{:02x}", c); };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence of a printable character (not a C1 control) is kept as it is.
        std::size_t length = c >= 0xf0 && c < 0xf5 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
        if (c >= 0xf5) length = 0;
        bool whole = length > 0 && i + length <= text.size();
        // The mask strips the length bits of the lead byte. For c3 a9 it leaves 3, and the loop
        // makes (3 << 6) | 0x29 = 0xe9.
        std::uint32_t code = whole ? (c & (0x7f >> length)) : 0;
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) whole = false;
            code = (code << 6) | (next & 0x3f);
        }
        // Smallest code point each length may carry, indexed by length. It refuses overlong forms:
        // e0 80 af decodes to 0x2f, below 0x800, and is escaped.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (whole && code >= least[length] && code >= 0xa0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            escape(c);
            // Only the lead byte is consumed, so the bytes after it are judged afresh and a good
            // character behind a bad byte survives.
            ++i;
        }
    }
    return out;
}

std::string OneLine(std::string_view message) {
    std::string flat;
    flat.reserve(message.size());
    bool inBreak = false;  // the spacing around a break is one space in all
    for (char c : message) {
        if (c == '\n' || c == '\r' || c == '\t') {
            while (!flat.empty() && flat.back() == ' ') flat.pop_back();
            // No space is added at the start of the text. "a \n  b" loses the space after a, gains
            // one here, skips the two before b and ends as "a b".
            if (!flat.empty()) flat += ' ';
            inBreak = true;
        } else if (c == ' ' && inBreak) {
            continue;
        } else {
            flat += c;
            inBreak = false;
        }
    }
    return PrintableLine(flat);
}

}  // namespace app
