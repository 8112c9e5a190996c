#pragma once
#include <memory>
#include <string>

#include "store/Database.h"

// Places one database file in the persistent data folder and opens it. The file is copied from the
// packaged files when it is missing or when a replacement is asked for; the copy is written under a
// temporary name and renamed into place, so the real name never holds a partial file.
class DataService {
public:
    // Throws store::BadDatabaseFile when the packaged file is missing or not a database (nothing in the
    // data folder is touched then), or when the installed file it would open is not a database.
    DataService(const std::string& DatabaseName, bool replaceDBFile);

    std::string filepath;  // the installed file's full path
    std::string dbPath;    // the same, once the file is in place

    // The open connection; throws once Close() has run.
    store::Database& connection();
    bool isOpen() const { return _connection != nullptr; }
    void Close() { _connection.reset(); }

    // Name of the temporary file a copy is written to before it is renamed over `DatabaseName`.
    static std::string TemporaryName(const std::string& DatabaseName);

    // A replacement of `DatabaseName` is recorded as begun by its temporary file, which stays until the copy
    // has been renamed into place. MarkReplacement creates it (before the new version is recorded), and a
    // start that finds it finishes the copy, whatever the version check says.
    static void MarkReplacement(const std::string& DatabaseName);
    static bool ReplacementPending(const std::string& DatabaseName);

private:
    std::unique_ptr<store::Database> _connection;
};
