/*
 * Builds the message from the file name before moving that name into file_.
 */
#include "store/BadDatabaseFile.h"

namespace store {

BadDatabaseFile::BadDatabaseFile(std::string file, const std::string& problem)
    : engine::FatalError("Database file " + file + " " + problem), file_(std::move(file)) {}

}  // namespace store
