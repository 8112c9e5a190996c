#pragma once
#include <memory>

#include "store/DataService.h"
#include "store/Database.h"

// Opens the catalogue file (by domain) and the player file once per process and holds one connection to
// each. Reached through sharedManager(); the first call decides whether the catalogue is replaced.
class DatabaseManager {
public:
    // Creates the instance on the first call (with `replaceDBFile`); later calls return it and ignore the
    // argument. Start-up makes the first call with the outcome of its version check; others pass false.
    static DatabaseManager* sharedManager(bool replaceDBFile);
    static std::unique_ptr<DatabaseManager> Create(bool replaceDBFile);
    bool Init(bool replaceDBFile);

    // The instance sharedManager() hands out, or null before the first call.
    static DatabaseManager* Instance;

    // "scores-A.sqlite" or "scores-B.sqlite", by the domain.
    static std::string CatalogueName();

    store::Database* databaseBinary = nullptr;    // the catalogue file
    store::Database* databaseDocument = nullptr;  // the player file
    std::unique_ptr<DataService> dataServiceLocal;
    std::unique_ptr<DataService> dataService;

    // Quitting on the desktop closes the catalogue connection, then the player's.
    void CloseConnections();
    static void OnApplicationQuit();

    ~DatabaseManager();

private:
    DatabaseManager() = default;
};
