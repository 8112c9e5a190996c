#pragma once

namespace engine {
class Database;
}  // namespace engine

namespace store {

using engine::Database;

// The two files every table lives in: the read-only catalogue (by domain) and the player's own file.
enum class DatabaseFile { Catalogue, Player };

// The open connection to one of them, through DatabaseManager (which opens both files on first use).
Database& Connection(DatabaseFile file);

}  // namespace store
