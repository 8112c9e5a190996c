#pragma once
#include <optional>
#include <string>

namespace engine {

// A text column's value: NULL in the file is an absent text, which is not the same as "" or "0".
using MaybeText = std::optional<std::string>;

}  // namespace engine
