#include "engine/SqliteError.h"

#include <sqlite3.h>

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

// SQLite's words for a disk that is full (ENOSPC) or a file past the size limit (EFBIG), whatever ran.
bool NoRoom(int extendedCode) {
    return extendedCode == SQLITE_FULL || extendedCode == SQLITE_IOERR_WRITE || extendedCode == SQLITE_IOERR_SHMSIZE ||
           extendedCode == SQLITE_IOERR_TRUNCATE;
}

std::string Describe(int code, int extendedCode, const std::string& message, const std::string& file,
                     const std::string& statement) {
    if (NoRoom(extendedCode))
        return fmt::format("the game cannot be saved: the disk is full or the file is too large (SQLite error {}, {}) "
                           "in {}{}{}",
                           extendedCode, message, file, statement.empty() ? "" : " running: ", statement);
    // A failed write is what the player must hear about: the game goes on no further than its save can.
    if (IsWrite(statement))
        return fmt::format("the game cannot be saved: SQLite error {} ({}) in {} running: {}", code, message, file,
                           statement);
    if (statement.empty()) return fmt::format("SQLite error {} ({}) in {}", code, message, file);
    return fmt::format("SQLite error {} ({}) in {} running: {}", code, message, file, statement);
}
}  // namespace

SqliteError::SqliteError(int code, std::string message, std::string file, std::string statement, int extendedCode)
    : FatalError(Describe(code, extendedCode < 0 ? code : extendedCode, message, file, statement)),
      code_(code),
      message_(std::move(message)),
      file_(std::move(file)),
      statement_(std::move(statement)) {}

}  // namespace engine
