/*
 * Owns the process's two database files and hands out their connections. The first Connection() or
 * sharedManager() call runs Create() and Init(), which opens the catalogue and then the player
 * file; later calls reuse that manager through Instance. Shared() holds the ownership, while
 * Instance is the plain pointer that callers test. After CloseConnections() the manager stays in
 * place, so Connection() throws instead of reopening the files.
 */
#include "store/DatabaseManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "store/DomainType.h"
#include "store/DatabaseFile.h"

DatabaseManager* DatabaseManager::Instance = nullptr;

namespace {

std::unique_ptr<DatabaseManager>& Shared() {
    static std::unique_ptr<DatabaseManager> shared;
    return shared;
}
engine::ResetHook resetDatabaseManager([] {
    // The destructor clears Instance only for the manager destroyed here; the next line also
    // covers one that a caller of Create() owns.
    Shared().reset();
    DatabaseManager::Instance = nullptr;
});

}  // namespace

DatabaseManager* DatabaseManager::sharedManager(bool replaceDBFile) {
    // Init() sets Instance itself. If it throws, Shared() is not assigned and Instance is null
    // again, so a later call starts over.
    if (!Instance) Shared() = Create(replaceDBFile);
    return Instance;
}

std::unique_ptr<DatabaseManager> DatabaseManager::Create(bool replaceDBFile) {
    std::unique_ptr<DatabaseManager> manager(new DatabaseManager());
    manager->Init(replaceDBFile);
    return manager;
}

bool DatabaseManager::Init(bool replaceDBFile) {
    // A second manager made through Create() opens its own connections but does not displace the
    // first.
    if (!Instance) Instance = this;
    try {
        const std::string catalogue = CatalogueName();
        // An upgrade that was cut off mid-copy is finished now: its version is recorded already, so the
        // version check of this start cannot ask for it again.
        const bool unfinished = DataService::ReplacementPending(catalogue);
        if (unfinished && !replaceDBFile)
            engine::Log::Info("The catalogue copy of an earlier start did not finish; it is copied again");
        // Only the catalogue is ever replaced; the player file is passed false and copied from the
        // packaged files just when it is missing.
        dataServiceLocal = std::make_unique<DataService>(catalogue, replaceDBFile || unfinished);
        databaseBinary = &dataServiceLocal->connection();
        dataService = std::make_unique<DataService>("scores.sqlite", false);
        databaseDocument = &dataService->connection();
    } catch (...) {
        // A store that failed to open is not handed out; the next caller tries again.
        if (Instance == this) Instance = nullptr;
        throw;
    }
    return true;
}

std::string DatabaseManager::CatalogueName() {
    return store::ReadDomainType() == DomainType::B ? "scores-B.sqlite" : "scores-A.sqlite";
}

void DatabaseManager::CloseConnections() {
    // Cleared before the service closes, because Close() destroys the Database this points to.
    databaseBinary = nullptr;
    if (dataServiceLocal) dataServiceLocal->Close();
    databaseDocument = nullptr;
    if (dataService) dataService->Close();
}

void DatabaseManager::OnApplicationQuit() {
    if (Instance) Instance->CloseConnections();
}

DatabaseManager::~DatabaseManager() {
    if (Instance == this) Instance = nullptr;
}

namespace store {

Database& Connection(DatabaseFile file) {
    DatabaseManager* manager = DatabaseManager::sharedManager(false);
    Database* database = file == DatabaseFile::Catalogue ? manager->databaseBinary : manager->databaseDocument;
    if (!database) throw std::logic_error("the store's connections have been closed");
    return *database;
}

}  // namespace store
