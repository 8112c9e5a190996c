#include "store/DataService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FatalError.h"
#include "engine/Log.h"
#include "engine/SaveFileCheck.h"
#include "store/BadDatabaseFile.h"
#include "store/SqliteError.h"

namespace {

constexpr char kSqliteMagic[] = "SQLite format 3";  // 15 characters and the terminating zero: 16 bytes

std::string ReadPackaged(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw store::BadDatabaseFile(path, "is missing from the packaged files");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw store::BadDatabaseFile(path, "cannot be read from the packaged files");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw store::BadDatabaseFile(path, "cannot be read from the packaged files");
    return bytes;
}

// Reading the schema is the cheapest question that SQLite refuses to answer for a file that is not a
// database (or is cut short), without writing anything to the file.
void ReadSchema(store::Database& database) {
    auto statement = database.Prepare("SELECT count(*) FROM sqlite_master");
    statement->Step();
}

// The packaged file is checked before anything in the data folder is touched: an empty or foreign file
// would otherwise replace a working install. An empty file is a valid empty database to SQLite, so the
// header is checked as well.
void CheckPackaged(const std::string& path, const std::string& bytes) {
    if (bytes.size() < sizeof kSqliteMagic || std::memcmp(bytes.data(), kSqliteMagic, sizeof kSqliteMagic) != 0)
        throw store::BadDatabaseFile(path, "in the packaged files is not a SQLite database");
    try {
        store::Database packaged(path, store::Database::Mode::ReadOnly);
        ReadSchema(packaged);
    } catch (const store::SqliteError& e) {
        throw store::BadDatabaseFile(path, "in the packaged files is not a readable SQLite database (" + e.sqliteMessage() + ")");
    }
}

[[noreturn]] void FailWrite(const std::string& what, const std::string& path, int error) {
    throw engine::FatalError(fmt::format("Cannot {} {}: {}", what, path, std::strerror(error)));
}

// Written under a temporary name, flushed to the disk and renamed over the real name: whoever looks at
// the real name sees the old file or the whole new one, never a part of it, even if the process dies.
void PlaceAtomically(const std::string& folder, const std::string& target, const std::string& temporary,
                     const std::string& bytes) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) FailWrite("create", temporary, errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            FailWrite("write", temporary, error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        FailWrite("flush", temporary, error);
    }
    ::close(fd);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        FailWrite("move into place", target, error);
    }
    // The rename itself lives in the folder; without this a power cut could forget it.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

std::string DataService::TemporaryName(const std::string& DatabaseName) { return DatabaseName + ".part"; }

void DataService::MarkReplacement(const std::string& DatabaseName) {
    const std::string& folder = engine::Application::PersistentDataPath();
    const std::string marker = fmt::format("{0}/{1}", folder, TemporaryName(DatabaseName));
    const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) FailWrite("create", marker, errno);
    const bool flushed = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!flushed) FailWrite("flush", marker, error);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool DataService::ReplacementPending(const std::string& DatabaseName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(
        fmt::format("{0}/{1}", engine::Application::PersistentDataPath(), TemporaryName(DatabaseName)), ec);
}

DataService::DataService(const std::string& DatabaseName, bool replaceDBFile) {
    const std::string& folder = engine::Application::PersistentDataPath();
    filepath = fmt::format("{0}/{1}", folder, DatabaseName);
    // Refused before anything is copied or opened, so that the files stay as they are.
    if (auto problem = engine::SaveFolderProblem(folder)) throw store::BadDatabaseFile(folder, "(the data folder) " + *problem);
    if (auto problem = engine::SaveFileProblem(filepath)) throw store::BadDatabaseFile(filepath, *problem);

    std::error_code ec;
    if (!std::filesystem::exists(filepath, ec) || replaceDBFile) {
        engine::Log::Info("Database not in Persistent path: " + filepath);
        const std::string packaged = fmt::format("{0}/{1}", engine::Application::PackagedFilesPath(), DatabaseName);
        const std::string bytes = ReadPackaged(packaged);
        CheckPackaged(packaged, bytes);
        PlaceAtomically(folder, filepath, fmt::format("{0}/{1}", folder, TemporaryName(DatabaseName)), bytes);
    }

    dbPath = filepath;
    try {
        _connection = std::make_unique<store::Database>(dbPath);
        ReadSchema(*_connection);
    } catch (const store::SqliteError& e) {
        _connection.reset();
        throw store::BadDatabaseFile(dbPath, "is not a readable SQLite database (" + e.sqliteMessage() + "); it was left as it is");
    }
}

store::Database& DataService::connection() {
    if (!_connection) throw std::logic_error("database " + dbPath + " is closed");
    return *_connection;
}
