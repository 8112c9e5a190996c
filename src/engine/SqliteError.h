#pragma once
#include <string>

#include "engine/FatalError.h"

namespace engine {

// Every failure of the SQLite library, carrying what is needed to find it again: SQLite's result code and
// message, the database file, and the statement that was running (empty when none was). The game cannot go on
// from one: its save would no longer match what it shows, so the front-end stops with the message.
class SqliteError : public FatalError {
public:
    // `extendedCode` is SQLite's extended result code, where known; it tells a full disk from other I/O faults.
    SqliteError(int code, std::string message, std::string file, std::string statement, int extendedCode = -1);

    int code() const { return code_; }
    const std::string& sqliteMessage() const { return message_; }
    const std::string& file() const { return file_; }
    const std::string& statement() const { return statement_; }

private:
    int code_;
    std::string message_;
    std::string file_;
    std::string statement_;
};

}  // namespace engine
