/*
 * Checks how the store places its catalogue and player files in the data folder: when it copies,
 * when it leaves a file alone, and what remains after a bad package or a killed process. Restart()
 * plays a new start on the same device, and the tests then compare bytes, inode numbers, a marker
 * table and the logged copy lines. The flag given to sharedManager() asks for a new catalogue, but
 * a missing file is copied whatever it says. Copies are written under a temporary name first, so a
 * failure leaves the installed file whole.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "startup/AppDelegate.h"
#include "store/BadDatabaseFile.h"
#include "store/DataService.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "StoreTestSupport.h"

namespace fs = std::filesystem;
using store_test::RawQuery;
using store_test::ReadBytes;

namespace {

// Start of the line logged when a file is placed. Tests compare these lines to learn which files
// were copied and in which order.
const std::string kCopied = "Database not in Persistent path: ";

class DatabaseFilesTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::vector<std::string> copyLines;
    int sink = -1;

    void SetUp() override { Listen(); }
    void TearDown() override { engine::Log::RemoveSink(sink); }

    void Listen() {
        sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test.
            if (line.rfind(kCopied, 0) == 0) copyLines.push_back(line);
        });
    }
    // A new process on the same device: all process state gone, the data folder kept.
    void Restart(const std::string& packaged = store_test::PackagedFolder()) {
        // The sink is removed before the reset and added again at the end, once `copyLines` is
        // empty, so only the new start is counted. Both paths are given after the reset and before
        // anything opens the store.
        engine::Log::RemoveSink(sink);
        engine::ProcessState::ResetAll();
        engine::Application::SetPersistentDataPath(folder.data.path());
        engine::Application::SetPackagedFilesPath(packaged);
        copyLines.clear();
        Listen();
    }
    std::string Catalogue() const { return folder.File("scores-A.sqlite"); }
    std::string Player() const { return folder.File("scores.sqlite"); }
    std::string Packaged(const std::string& name) const { return store_test::PackagedFolder() + "/" + name; }

    // Writes through the store's own player connection, so the store must be open. The row later
    // proves that the player file was not replaced.
    void AddProfileRow(const std::string& udid) {
        auto& db = store::Connection(store::DatabaseFile::Player);
        auto st = db.Prepare("INSERT INTO users (UDID) VALUES (?)");
        st->Bind(1, udid);
        st->Step();
    }
    // Marks the installed catalogue so a replaced file can be told from the old one.
    void MarkInstalledCatalogue() {
        // Uses a connection of its own, closed on return. It is called after Restart() and before
        // sharedManager(), while the store does not have the file open.
        store::Database db(Catalogue());
        db.Execute("CREATE TABLE installed_marker (x INTEGER)");
    }
    bool CatalogueHasMarker() {
        return !RawQuery(Catalogue(), "SELECT name FROM sqlite_master WHERE name = 'installed_marker'").empty();
    }
};

TEST_F(DatabaseFilesTest, FirstStartCopiesBothFilesCatalogueFirst) {
    // On a first start there is nothing to replace, so the flag must make no difference.
    for (bool replace : {true, false}) {
        SCOPED_TRACE(replace);
        Restart();
        // Removed after Restart(), when the store no longer has them open; the second round needs
        // this, as the first has installed both.
        fs::remove(Catalogue());
        fs::remove(Player());
        DatabaseManager* manager = DatabaseManager::sharedManager(replace);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(copyLines, (std::vector<std::string>{kCopied + Catalogue(), kCopied + Player()}));
        EXPECT_EQ(ReadBytes(Catalogue()), ReadBytes(Packaged("scores-A.sqlite")));
        EXPECT_EQ(ReadBytes(Player()), ReadBytes(Packaged("scores.sqlite")));
        EXPECT_FALSE(fs::exists(folder.File(DataService::TemporaryName("scores-A.sqlite"))));
        EXPECT_FALSE(fs::exists(folder.File(DataService::TemporaryName("scores.sqlite"))));
        EXPECT_EQ(manager->databaseBinary->path(), Catalogue());
        EXPECT_EQ(manager->databaseDocument->path(), Player());
        EXPECT_EQ(manager->dataServiceLocal->dbPath, Catalogue());
        // Later callers get the same store, whatever they pass.
        EXPECT_EQ(DatabaseManager::sharedManager(!replace), manager);
    }
}

TEST_F(DatabaseFilesTest, SameVersionWithBothFilesCopiesNothing) {
    DatabaseManager::sharedManager(true);
    AddProfileRow("kept");
    struct stat before {};
    ASSERT_EQ(::stat(Catalogue().c_str(), &before), 0);

    Restart();
    DatabaseManager::sharedManager(false);
    EXPECT_TRUE(copyLines.empty());
    struct stat after {};
    ASSERT_EQ(::stat(Catalogue().c_str(), &after), 0);
    // An equal inode shows that the file itself was left in place. Comparing bytes could not tell
    // it from a fresh copy with the same content.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(RawQuery(Player(), "SELECT UDID FROM users").size(), 1u);
}

TEST_F(DatabaseFilesTest, NewerVersionReplacesTheCatalogueAndKeepsThePlayerFile) {
    DatabaseManager::sharedManager(true);
    AddProfileRow("survives the update");
    Restart();
    MarkInstalledCatalogue();

    // True stands for a version check that found an update. It reaches the catalogue only: the
    // player file is in the package too, yet keeps its row.
    DatabaseManager::sharedManager(true);
    EXPECT_EQ(copyLines, (std::vector<std::string>{kCopied + Catalogue()}));
    EXPECT_FALSE(CatalogueHasMarker());
    EXPECT_EQ(ReadBytes(Catalogue()), ReadBytes(Packaged("scores-A.sqlite")));
    auto rows = RawQuery(Player(), "SELECT UDID FROM users");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "survives the update");
}

TEST_F(DatabaseFilesTest, DeletedCatalogueComesBackWithTheVersionUnchanged) {
    DatabaseManager::sharedManager(true);
    Restart();
    fs::remove(Catalogue());
    // False asks for no replacement, so the missing file is the only reason for this copy.
    DatabaseManager::sharedManager(false);
    EXPECT_EQ(copyLines, (std::vector<std::string>{kCopied + Catalogue()}));
    EXPECT_EQ(ReadBytes(Catalogue()), ReadBytes(Packaged("scores-A.sqlite")));
}

TEST_F(DatabaseFilesTest, DomainPicksTheCatalogueFile) {
    struct Case {
        std::optional<int> domainId;
        const char* file;
    };
    // Only 2 and 4 lead to the B file. The other ids, 7 among them, and a missing key lead to A.
    for (const Case& c : {Case{std::nullopt, "scores-A.sqlite"}, Case{0, "scores-A.sqlite"}, Case{1, "scores-A.sqlite"},
                          Case{2, "scores-B.sqlite"}, Case{3, "scores-A.sqlite"}, Case{4, "scores-B.sqlite"},
                          Case{7, "scores-A.sqlite"}}) {
        SCOPED_TRACE(c.file + std::string(" for ") + (c.domainId ? std::to_string(*c.domainId) : "no key"));
        Restart();
        // An earlier case may have placed either file, and the check below needs the one not
        // chosen to be absent.
        fs::remove(folder.File("scores-A.sqlite"));
        fs::remove(folder.File("scores-B.sqlite"));
        // The preferences outlast Restart(), so a case without an id deletes the key instead of
        // relying on its absence.
        if (c.domainId) engine::Prefs::SetInt("DomainId", *c.domainId);
        else engine::Prefs::DeleteKey("DomainId");
        DatabaseManager* manager = DatabaseManager::sharedManager(false);
        EXPECT_EQ(manager->databaseBinary->path(), folder.File(c.file));
        const char* other = std::string(c.file) == "scores-A.sqlite" ? "scores-B.sqlite" : "scores-A.sqlite";
        EXPECT_FALSE(fs::exists(folder.File(other)));
        EXPECT_EQ(ReadBytes(folder.File(c.file)), ReadBytes(Packaged(c.file)));
    }
}

TEST_F(DatabaseFilesTest, QuitClosesBothConnections) {
    DatabaseManager* manager = DatabaseManager::sharedManager(false);
    DatabaseManager::OnApplicationQuit();
    // The manager object can still be asked after the quit, but both its connections are closed,
    // and asking for a new one throws instead of opening the file again.
    EXPECT_FALSE(manager->dataServiceLocal->isOpen());
    EXPECT_FALSE(manager->dataService->isOpen());
    EXPECT_THROW(store::Connection(store::DatabaseFile::Player), std::logic_error);
}

// --- files the game cannot start with ---------------------------------------------------------------

class BadFilesTest : public DatabaseFilesTest {
protected:
    // Lies beside the data folder, not inside it, so DataFolderContent() does not pick it up. That
    // is also why TearDown() has to remove it separately.
    std::string badPackaged = folder.data.path() + "-packaged";

    void TearDown() override {
        DatabaseFilesTest::TearDown();
        fs::remove_all(badPackaged);
    }
    // A packaged folder holding the real files except `name`, which is given `bytes` (or left out).
    void MakePackaged(const std::string& name, const std::optional<std::string>& bytes) {
        fs::create_directories(badPackaged);
        // Puts all three good files back over what an earlier case left, so that exactly one is
        // bad afterwards.
        for (const char* file : {"scores-A.sqlite", "scores-B.sqlite", "scores.sqlite"})
            fs::copy_file(Packaged(file), badPackaged + "/" + file, fs::copy_options::overwrite_existing);
        fs::remove(badPackaged + "/" + name);
        if (bytes) store_test::WriteBytes(badPackaged + "/" + name, *bytes);
    }
    std::map<std::string, std::string> DataFolderContent() {
        // Maps each file name to its bytes. Files ending in .log are left out, so that writing to
        // a log does not count as a change to the folder.
        std::map<std::string, std::string> content;
        for (const auto& entry : fs::directory_iterator(folder.data.path()))
            if (entry.path().extension() != ".log") content[entry.path().filename()] = ReadBytes(entry.path());
        return content;
    }
};

TEST_F(BadFilesTest, BadPackagedFileStopsTheStartAndTouchesNothing) {
    const std::string realCatalogue = ReadBytes(Packaged("scores-A.sqlite"));
    struct Case {
        const char* label;
        const char* file;
        std::optional<std::string> bytes;
        bool installed;  // an earlier version is installed; otherwise a first start
    };
    // The contents range from no file to a nearly right one. "Header without a database" opens
    // with the 16 bytes of a real SQLite file, 15 characters and a zero byte, followed by 200
    // bytes of filler; the cut catalogue keeps its true header too. A check of the opening bytes
    // alone would let both through.
    const std::vector<Case> cases = {
        {"missing catalogue over an install", "scores-A.sqlite", std::nullopt, true},
        {"missing catalogue on a first start", "scores-A.sqlite", std::nullopt, false},
        {"text file as catalogue", "scores-A.sqlite", std::string("this is not a database\n"), true},
        {"empty catalogue", "scores-A.sqlite", std::string(), true},
        {"header without a database", "scores-A.sqlite", std::string("SQLite format 3") + '\0' + std::string(200, 'x'), true},
        {"catalogue cut short", "scores-A.sqlite", realCatalogue.substr(0, 5000), true},
        {"missing player file on a first start", "scores.sqlite", std::nullopt, false},
        {"garbage player file on a first start", "scores.sqlite", std::string(4096, '\x7f'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        // Empties the folder but keeps it, after Restart() has let go of the files, so each case
        // begins as a new device.
        for (const auto& entry : fs::directory_iterator(folder.data.path())) fs::remove_all(entry.path());
        if (c.installed) {
            DatabaseManager::sharedManager(true);
            AddProfileRow("mine");
            Restart();
            MarkInstalledCatalogue();
        }
        MakePackaged(c.file, c.bytes);
        Restart(badPackaged);
        // Taken after the preparation and just before the start under test, so any difference
        // comes from that start.
        const auto before = DataFolderContent();

        // Only BadDatabaseFile is caught; an exception of another type escapes and fails the test.
        try {
            DatabaseManager::sharedManager(true);
            FAIL() << "the store opened";
        } catch (const store::BadDatabaseFile& e) {
            const std::string named = badPackaged + "/" + c.file;
            EXPECT_EQ(e.file(), named);
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
        // A failed start must not leave a half-built store behind for later callers.
        EXPECT_EQ(DatabaseManager::Instance, nullptr);
        // What was there is unchanged; the file that failed did not appear, not even under its temporary name.
        const auto after = DataFolderContent();
        // Only files that were there before are compared. With a bad player file, the catalogue is
        // placed first and may already have been added.
        for (const auto& [name, bytes] : before) {
            ASSERT_TRUE(after.count(name)) << name << " was deleted";
            EXPECT_TRUE(after.at(name) == bytes) << name << " was changed";
        }
        if (!before.count(c.file)) {
            EXPECT_FALSE(after.count(c.file));
        }
        EXPECT_FALSE(after.count(DataService::TemporaryName(c.file)));
    }
}

TEST_F(BadFilesTest, PlayerFileThatIsNotADatabaseIsReportedAndLeftAsItIs) {
    DatabaseManager::sharedManager(true);
    Restart();
    const std::string garbage = "my saved game, somehow overwritten\n" + std::string(3000, 'z');
    store_test::WriteBytes(Player(), garbage);

    try {
        DatabaseManager::sharedManager(false);
        FAIL() << "the store opened";
    } catch (const store::BadDatabaseFile& e) {
        EXPECT_EQ(e.file(), Player());
        EXPECT_NE(std::string(e.what()).find(Player()), std::string::npos);
    }
    // The good packaged player file is not used as a replacement, since that would destroy
    // whatever could still be recovered from the old one.
    EXPECT_TRUE(copyLines.empty());
    EXPECT_EQ(ReadBytes(Player()), garbage);
    EXPECT_EQ(DatabaseManager::Instance, nullptr);
}

// --- placing a file under a temporary name -------------------------------------------------------------

// Runs `copy` in a child process whose files may grow to `limit` bytes only, and expects the limit to kill
// it with SIGXFSZ halfway, as a crash or a kill would.
void ExpectKilledByFileSizeLimit(std::size_t limit, const std::function<void()>& copy) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child only, so the test process keeps its own limits. The core size of 0
        // stops the kill from leaving a core dump.
        rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
        ::setrlimit(RLIMIT_FSIZE, &size);
        // If the signal were ignored, the limit would show up as a write error that the copy could
        // handle. The default action ends the process on the spot, with no destructor or clean-up
        // run.
        std::signal(SIGXFSZ, SIG_DFL);
        // An exception must not leave this block, or the child would go on running the test code.
        // Whether the copy returns or throws, _exit(0) ends the child without exit handlers, and
        // the parent then sees that no signal came.
        try {
            copy();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the copy finished despite the limit";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}


TEST_F(DatabaseFilesTest, LeftoverTemporaryFileIsReplacedNotUsed) {
    const std::string part = folder.File(DataService::TemporaryName("scores-A.sqlite"));
    // Text instead of a database, so the catalogue could not match the packaged bytes if any of it
    // were used.
    store_test::WriteBytes(part, "half a database from a start that was killed");
    DatabaseManager::sharedManager(true);
    EXPECT_EQ(ReadBytes(Catalogue()), ReadBytes(Packaged("scores-A.sqlite")));
    EXPECT_FALSE(fs::exists(part));
}

TEST_F(DatabaseFilesTest, ProcessKilledWhilePlacingNeverLeavesAPartialFileUnderTheRealName) {
    const std::string packagedBytes = ReadBytes(Packaged("scores-A.sqlite"));
    const std::string part = folder.File(DataService::TemporaryName("scores-A.sqlite"));
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "over an install" : "first start");
        Restart();
        // The second round needs this: the first has left an installed catalogue.
        fs::remove(Catalogue());
        std::string old;
        if (installed) {
            DatabaseManager::sharedManager(true);
            Restart();
            MarkInstalledCatalogue();
            old = ReadBytes(Catalogue());
        }

        // Half the size makes sure the limit strikes during the copy: a file of 40,000 bytes would
        // be stopped at 20,000. A failed ASSERT inside the helper returns only from the helper, so
        // the macro is needed to stop the test here.
        ASSERT_NO_FATAL_FAILURE(ExpectKilledByFileSizeLimit(packagedBytes.size() / 2, [] {
            // Built directly, without the manager, so that the limit falls on the copying of the
            // catalogue.
            DataService placed("scores-A.sqlite", true);
        }));

        // The unfinished copy stays under its temporary name, shorter than the packaged file.
        EXPECT_TRUE(fs::exists(part));
        EXPECT_LT(fs::file_size(part), packagedBytes.size());
        if (installed) {
            EXPECT_TRUE(ReadBytes(Catalogue()) == old) << "the installed catalogue was changed";
        } else {
            EXPECT_FALSE(fs::exists(Catalogue()));
        }

        // The next start finishes the job, though its version check no longer asks for a copy.
        Restart();
        // Over an install the catalogue exists and the flag is false, so the leftover temporary
        // file is all that tells the store a copy is still due.
        DatabaseManager::sharedManager(false);
        EXPECT_EQ(ReadBytes(Catalogue()), packagedBytes);
        EXPECT_FALSE(fs::exists(part));
    }
}

// The whole upgrade as the game starts: the version check records the new version, the copy is killed by
// the file size limit, and the next start of the same version (whose check answers no) finishes it.
TEST_F(DatabaseFilesTest, AnUpgradeKilledMidCopyIsFinishedByTheNextStart) {
    const std::string packagedBytes = ReadBytes(Packaged("scores-A.sqlite"));
    const std::string part = folder.File(DataService::TemporaryName("scores-A.sqlite"));
    // The start goes through AppDelegate here, not straight to the store, so that the version
    // check and the recorded version take part.
    engine::Application::SetVersionOverride("1.5");
    engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    ASSERT_NE(DatabaseManager::Instance, nullptr);
    Restart();
    MarkInstalledCatalogue();
    const std::string old = ReadBytes(Catalogue());

    ASSERT_NO_FATAL_FAILURE(ExpectKilledByFileSizeLimit(packagedBytes.size() / 2, [] {
        // Set within the child, whose memory is lost when it dies. What it wrote to the data
        // folder remains.
        engine::Application::SetVersionOverride("1.6");
        engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    }));
    EXPECT_TRUE(ReadBytes(Catalogue()) == old) << "the installed catalogue was changed";
    EXPECT_TRUE(fs::exists(part));

    Restart();
    engine::Application::SetVersionOverride("1.6");
    // The killed child had already recorded 1.6, so comparing versions alone would give this start
    // no reason to copy.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("DBversion", 0.0f), 1.6f);
    engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    ASSERT_NE(DatabaseManager::Instance, nullptr);
    EXPECT_EQ(copyLines, std::vector<std::string>{kCopied + Catalogue()});
    EXPECT_EQ(ReadBytes(Catalogue()), packagedBytes);
    EXPECT_FALSE(fs::exists(part));

    // Done once: the start after that copies nothing.
    Restart();
    // The version matches and no temporary file is left, so neither reason for a copy remains.
    engine::Application::SetVersionOverride("1.6");
    engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    EXPECT_TRUE(copyLines.empty());
}

}  // namespace
