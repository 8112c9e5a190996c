#pragma once
// Header-only, so the developer tools that link nothing of the game quote their JSON the same way.
#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace sdk {

// A JSON string literal of `text`, quotes included. Control characters are escaped and bytes that are not
// well-formed UTF-8 become U+FFFD, so a line stays one valid JSON line whatever the caller passed.
inline std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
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
        std::size_t len = c >= 0xc2 && c < 0xe0 ? 2 : c >= 0xe0 && c < 0xf0 ? 3 : c >= 0xf0 && c < 0xf5 ? 4 : 0;
        bool ok = len != 0 && i + len <= text.size();
        for (std::size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (ok && len >= 3) {
            // Overlong forms and UTF-16 surrogates are not valid UTF-8 either.
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            if (c == 0xe0 && c1 < 0xa0) ok = false;
            if (c == 0xed && c1 >= 0xa0) ok = false;
            if (c == 0xf0 && c1 < 0x90) ok = false;
            if (c == 0xf4 && c1 >= 0x90) ok = false;
        }
        if (ok) {
            out.append(text.substr(i, len));
            i += len - 1;
        } else {
            out += "\\ufffd";
        }
    }
    out += '"';
    return out;
}

}  // namespace sdk
