#pragma once
#include <string>

#include "engine/FatalError.h"

namespace store {

// A database file the game cannot start with: a packaged file that is missing or is not a database, or an
// installed file that is not a database. Fatal, so the front-end stops with the message instead of running
// a game without its data; nothing in the data folder has been changed when it is thrown.
class BadDatabaseFile : public engine::FatalError {
public:
    BadDatabaseFile(std::string file, const std::string& problem);
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

}  // namespace store
