/*
 * Builds the exception text from the code, message, file and statement, leaving out the statement
 * when it is empty, as for a failed open.
 */
#include "store/SqliteError.h"

#include <fmt/format.h>

namespace store {
namespace {
std::string Describe(int code, const std::string& message, const std::string& file, const std::string& statement) {
    if (statement.empty()) return fmt::format("SQLite error {} ({}) in {}", code, message, file);
    return fmt::format("SQLite error {} ({}) in {} running: {}", code, message, file, statement);
}
}  // namespace

// The base class is initialised first, so Describe() reads the strings before they are moved.
SqliteError::SqliteError(int code, std::string message, std::string file, std::string statement)
    : std::runtime_error(Describe(code, message, file, statement)),
      code_(code),
      message_(std::move(message)),
      file_(std::move(file)),
      statement_(std::move(statement)) {}

}  // namespace store
