#pragma once
#include <string_view>

namespace engine {

// SQL text that was written in the source. The constructor is consteval, so only a literal compiles: a
// text made at run time (from a value, a file, the player) can never reach the database as SQL.
class SqlLiteral {
public:
    template <std::size_t N>
    consteval SqlLiteral(const char (&text)[N]) : text_(text, N - 1) {}  // NOLINT: implicit by design
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

}  // namespace engine
