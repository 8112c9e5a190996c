#pragma once
#include <string>
#include <string_view>

namespace app {

// A JSON string literal of `text`, quotes included; control characters and non-UTF-8 bytes are escaped so
// the line stays one valid JSON line whatever a content author typed.
std::string JsonString(std::string_view text);

}  // namespace app
