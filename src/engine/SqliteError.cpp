#include "engine/SqliteError.h"

#include <fmt/format.h>

namespace engine {
namespace {
bool IsWrite(const std::string& statement) {
    std::size_t k = 0;
    while (k < statement.size() && (statement[k] == ' ' || statement[k] == '\n')) ++k;
    for (const char* verb : {"INSERT", "UPDATE", "DELETE", "RELEASE"})
        if (statement.compare(k, std::char_traits<char>::length(verb), verb) == 0) return true;
    return false;
}

std::string Describe(int code, const std::string& message, const std::string& file, const std::string& statement) {
    // A failed write is what the player must hear about: the game goes on no further than its save can.
    if (IsWrite(statement))
        return fmt::format("the game cannot be saved: SQLite error {} ({}) in {} running: {}", code, message, file,
                           statement);
    if (statement.empty()) return fmt::format("SQLite error {} ({}) in {}", code, message, file);
    return fmt::format("SQLite error {} ({}) in {} running: {}", code, message, file, statement);
}
}  // namespace

SqliteError::SqliteError(int code, std::string message, std::string file, std::string statement)
    : FatalError(Describe(code, message, file, statement)),
      code_(code),
      message_(std::move(message)),
      file_(std::move(file)),
      statement_(std::move(statement)) {}

}  // namespace engine
