#pragma once
#include <string>
#include <string_view>

namespace app {

// `text` as one printable line: control characters (line breaks and tabs included) and bytes that are not
// printable UTF-8 are shown as \xNN, so a message that quotes a file's content or a typed line can neither
// break the line nor drive the terminal.
std::string PrintableLine(std::string_view text);

// A message as one line for the player: line breaks and tabs, with the spaces around them (a statement
// written over several lines), read as one space; then PrintableLine.
std::string OneLine(std::string_view message);

}  // namespace app
