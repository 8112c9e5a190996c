/*
 * Builds the literal one byte at a time, from the cheapest case to the hardest: the short escapes,
 * other control bytes, plain ASCII, then multi-byte sequences.
 */
#include "app/Json.h"

#include <fmt/format.h>

namespace app {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Made unsigned because a plain char may be signed: byte 0xc3 would then be negative and
        // pass for a control character below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\u{:04x}", c);
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // Pass a well-formed UTF-8 sequence through; a stray byte becomes U+FFFD.
        std::size_t len = c >= 0xf0 && c < 0xf5 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
        // The length test comes first so that the loop below never reads past the end when the
        // text stops in mid-sequence.
        bool ok = len != 0 && i + len <= text.size();
        for (std::size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (ok) {
            out.append(text.substr(i, len));
            // The loop's own ++i covers the last byte: for the two bytes c3 a9, i moves on by 1
            // here and by 1 there.
            i += len - 1;
        } else {
            out += "\\ufffd";
        }
    }
    out += '"';
    return out;
}

}  // namespace app
