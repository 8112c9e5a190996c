/*
 * Starts the whole game repeatedly on one data folder and checks what each start leaves there: the
 * catalogue file, the recorded version and the player's profile row. A typical test launches, lets
 * one frame pass, quits by resetting the process state, and then reads or alters the SQLite files
 * directly before launching again. Only the folder carries state from one launch to the next. Log
 * lines collected by the fixture show which files were copied; they outlast a quit but are cleared
 * by the next launch.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"
#include "sdk/RemoteConfigService.h"
#include "startup/AppDelegate.h"
#include "startup/Constants.h"
#include "store/DataService.h"
#include "support/TempDataDir.h"
#include "WallSeconds.h"

namespace {

using startup_test::WallSeconds;

namespace fs = std::filesystem;
using engine::Engine;

// One row of the users table. UDID is optional so that an SQL NULL stays distinct from an empty
// string, and the defaulted comparison lets a test compare whole rows at once.
struct UserRow {
    int uid = 0;
    std::optional<std::string> UDID;
    int coins = 0, bucks = 0, experience = 0, active_screenid = 0, level = 0, last_visited = 0;
    bool operator==(const UserRow&) const = default;
};

// Reads and changes the files the way another program would, past the game's own store.
class RawFile {
public:
    explicit RawFile(const fs::path& path) {
        // Opens without SQLITE_OPEN_CREATE, so a missing file throws instead of being created
        // empty and mistaken for an installed one.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.string());
    }
    ~RawFile() { sqlite3_close(db_); }
    // The destructor closes the connection, so a copy would close it a second time.
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // SQLite allocated the message, so it is copied into a string before being freed, and
            // the exception then carries the copy.
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }
    std::vector<UserRow> Users() {
        std::vector<UserRow> rows;
        sqlite3_stmt* st = Prepare("SELECT uid, UDID, coins, bucks, experience, active_screenid, level, last_visited "
                                   "FROM users ORDER BY uid");
        int rc = SQLITE_ROW;
        // Any code other than SQLITE_ROW ends the loop. It is handed to Finish(), which tells the
        // normal end from an error, so a read that breaks off halfway never returns a short list.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            UserRow r;
            r.uid = sqlite3_column_int(st, 0);
            // A NULL column yields a null text pointer, from which no string may be built, so the
            // type is tested first.
            if (sqlite3_column_type(st, 1) != SQLITE_NULL)
                r.UDID = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            r.coins = sqlite3_column_int(st, 2);
            r.bucks = sqlite3_column_int(st, 3);
            r.experience = sqlite3_column_int(st, 4);
            r.active_screenid = sqlite3_column_int(st, 5);
            r.level = sqlite3_column_int(st, 6);
            r.last_visited = sqlite3_column_int(st, 7);
            rows.push_back(r);
        }
        Finish(st, rc);
        return rows;
    }
    bool HasTable(const char* name) {
        sqlite3_stmt* st = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        sqlite3_bind_text(st, 1, name, -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        // Only one row is asked for, so stopping at SQLITE_ROW is a success and is passed on as
        // SQLITE_DONE. A plain SQLITE_DONE means there is no such table; other codes throw.
        Finish(st, rc == SQLITE_ROW ? SQLITE_DONE : rc);
        return rc == SQLITE_ROW;
    }

private:
    // A file that cannot be read throws, so that it never passes for one without the rows or the table.
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_) + std::string(" running: ") + sql);
        return st;
    }
    void Finish(sqlite3_stmt* st, int rc) {
        // The error text belongs to the connection and later calls can change it, so it is taken
        // before the statement is finalized. Throwing comes last so that the statement is released
        // on the error path too.
        const std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if (!message.empty()) throw std::runtime_error(message);
    }
    sqlite3* db_ = nullptr;
};

// Stands for one device: `dir` is its storage and lasts through all launches of a test. The mutex
// guards `lines` between the log sink, which appends, and the helpers, which read and clear.
struct StartupTest : ::testing::Test {
    testing_support::TempDataDir dir;
    std::mutex mutex;
    std::vector<std::string> lines;
    int sink = 0;

    StartupTest() {
        sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it has to go before `lines` and `mutex` do.
    // Stderr logging is switched back on because FreshProcess() turns it off for the whole
    // process.
    ~StartupTest() override {
        engine::Log::RemoveSink(sink);
        engine::Log::SetStderrEnabled(true);
    }

    fs::path File(const char* name) const { return fs::path(dir.path()) / name; }

    // A fresh launch of the process on the same device, before its main scene is built.
    void FreshProcess(const std::string& version) {
        // The reset comes first, so that the path, version and remote settings given next are in
        // place when the scene is built. The lines are cleared last, so that CopyLines() reports
        // on the new start alone.
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Application::SetVersionOverride(version);
        sdk::RemoteConfigBehaviour held;
        held.holdAnswers = true;
        sdk::RemoteConfigService::Configure(held);
        ClearLines();
    }
    // One start of the game up to its first frame.
    content::MainScene Launch(const std::string& version) {
        FreshProcess(version);
        content::MainScene scene = content::BuildMainScene();
        Engine::Instance().Tick(1.0 / 60);
        return scene;
    }
    void ClearLines() {
        std::lock_guard lock(mutex);
        lines.clear();
    }
    // Keeps the order in which the files were logged, so a test can check which was placed first
    // as well as how many were.
    std::vector<std::string> CopyLines() {
        std::lock_guard lock(mutex);
        std::vector<std::string> copies;
        for (const auto& line : lines)
            if (line.find("Database not in Persistent path: ") != std::string::npos) copies.push_back(line);
        return copies;
    }
    // Leaves `lines` alone, so CopyLines() can still be asked about a start after it has ended.
    void Quit() { engine::ProcessState::ResetAll(); }
};

TEST_F(StartupTest, FirstStartInstallsBothFilesAndCreatesTheProfile) {
    // The stamp is in whole seconds, so it is bracketed by two readings of the same clock; both
    // ends count, since all three may fall in one second.
    const int before = static_cast<int>(WallSeconds());
    Launch("1.5");
    const int after = static_cast<int>(WallSeconds());

    EXPECT_TRUE(fs::exists(File("scores-A.sqlite")));
    EXPECT_TRUE(fs::exists(File("scores.sqlite")));
    EXPECT_FALSE(fs::exists(File("scores-B.sqlite")));
    const auto copies = CopyLines();
    ASSERT_EQ(copies.size(), 2u);
    // The order matters here: the catalogue is placed before the player file.
    EXPECT_NE(copies[0].find("Database not in Persistent path: " + File("scores-A.sqlite").string()), std::string::npos);
    EXPECT_NE(copies[1].find("Database not in Persistent path: " + File("scores.sqlite").string()), std::string::npos);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Constants::dbVersionString), 1.5f);

    const AppDelegate* app = AppDelegate::SharedManager();
    ASSERT_NE(app, nullptr);
    // Copied out before Quit() resets the process state; `app` is not used after that.
    const int profileUid = app->userInfo.uid;
    Quit();

    RawFile player(File("scores.sqlite"));
    const auto users = player.Users();
    ASSERT_EQ(users.size(), 1u);
    const UserRow& u = users[0];
    EXPECT_EQ(u.uid, profileUid);
    EXPECT_EQ(u.UDID, "deviceUDID");
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(u.coins, 1800);
    EXPECT_EQ(u.bucks, 24);
    EXPECT_EQ(u.experience, 0);
    EXPECT_EQ(u.active_screenid, 1);
    EXPECT_GE(u.last_visited, before);
    EXPECT_LE(u.last_visited, after);
}

TEST_F(StartupTest, LaterStartOnlyStampsTheVisit) {
    Launch("1.5");
    Quit();
    std::vector<UserRow> first;
    {
        // The block closes this connection before the next launch, so the game does not meet a
        // second open one on the same file.
        RawFile player(File("scores.sqlite"));
        // A second profile row is never read: only the first the table returns counts.
        player.Exec("UPDATE users SET last_visited = 1000, coins = 77");
        player.Exec("INSERT INTO users (UDID, coins, bucks, experience, active_screenid, level, last_visited) "
                    "VALUES ('other', 5, 5, 5, 5, 5, 5)");
        first = player.Users();
    }
    const int before = static_cast<int>(WallSeconds());
    Launch("1.5");
    EXPECT_TRUE(CopyLines().empty());
    // 77 shows that the stored profile was read: a new one would have 1800 coins, the second row
    // has 5.
    EXPECT_EQ(AppDelegate::SharedManager()->userInfo.coins, 77);
    Quit();

    RawFile player(File("scores.sqlite"));
    auto now = player.Users();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_GE(now[0].last_visited, before);
    // With the stamp checked, it is set back to its old value, so that comparing whole rows proves
    // no other column of either row changed.
    now[0].last_visited = first[0].last_visited;
    EXPECT_EQ(now, first);
}

TEST_F(StartupTest, CatalogueFollowsTheApplicationVersion) {
    struct Case {
        const char* name;
        const char* secondVersion;
        bool deleteCatalogue;
        bool catalogueReplaced;
        float storedVersion;
    };
    // A newer version or a missing file is enough by itself to bring in the packaged catalogue.
    // The player file stays in all three cases.
    const Case cases[] = {
        {"newer version", "1.5", false, true, 1.5f},
        {"same version", "1.4", false, false, 1.4f},
        {"same version, catalogue deleted", "1.4", true, true, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so it is emptied to make the 1.4 launch a first install each
        // time.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        Launch("1.4");
        Quit();
        {
            RawFile catalogue(File("scores-A.sqlite"));
            // The packaged file has no such table, so finding it later means the installed
            // catalogue is still the same file. The 4321 coins serve the same purpose for the
            // player file.
            catalogue.Exec("CREATE TABLE installed_marker (x INTEGER)");
            RawFile player(File("scores.sqlite"));
            player.Exec("UPDATE users SET coins = 4321");
        }
        if (c.deleteCatalogue) fs::remove(File("scores-A.sqlite"));

        Launch(c.secondVersion);
        Quit();
        const auto copies = CopyLines();
        ASSERT_EQ(copies.size(), c.catalogueReplaced ? 1u : 0u);
        if (c.catalogueReplaced) {
            EXPECT_NE(copies[0].find("scores-A.sqlite"), std::string::npos);
        }
        // Quit() has reset the process state, so the data path is given again before the
        // preferences are read.
        engine::Application::SetPersistentDataPath(dir.path());
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Constants::dbVersionString), c.storedVersion);
        RawFile catalogue(File("scores-A.sqlite"));
        EXPECT_EQ(catalogue.HasTable("installed_marker"), !c.catalogueReplaced);
        RawFile player(File("scores.sqlite"));
        ASSERT_EQ(player.Users().size(), 1u);
        EXPECT_EQ(player.Users()[0].coins, 4321);
    }
}

TEST_F(StartupTest, UpgradeThatCannotPlaceTheCatalogueKeepsTheOldVersionSoARepairedInstallReplacesIt) {
    enum class Fault { HalfDownloadedPackage, CopyCannotBeWritten };
    for (Fault fault : {Fault::HalfDownloadedPackage, Fault::CopyCannotBeWritten}) {
        SCOPED_TRACE(fault == Fault::HalfDownloadedPackage ? "half-downloaded package" : "copy cannot be written");
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        Launch("1.4");
        // Read before Quit() resets the process state; the good player file is copied from here
        // into the broken package.
        std::string package = engine::Application::PackagedFilesPath();
        Quit();
        {
            RawFile catalogue(File("scores-A.sqlite"));
            catalogue.Exec("CREATE TABLE installed_marker (x INTEGER)");
        }
        // The copy is first written under this temporary name, so a folder standing there makes
        // the write fail before the installed catalogue is reached.
        const fs::path blocker = fs::path(dir.path()) / DataService::TemporaryName("scores-A.sqlite");
        if (fault == Fault::HalfDownloadedPackage) {
            const fs::path broken = fs::path(dir.path()) / "broken-package";
            fs::create_directories(broken);
            // The player file is a good one, so that only the catalogue can be the cause of the
            // failure.
            fs::copy_file(fs::path(package) / "scores.sqlite", broken / "scores.sqlite");
            std::ofstream(broken / "scores-A.sqlite") << "half a download";
            package = broken.string();
        } else {
            // A folder where the copy is to be written refuses it, as a full or read-only disk would.
            fs::create_directory(blocker);
        }

        // Launch() is spelled out here because the packaged path has to be changed between the
        // reset and the building of the scene, where the failure happens.
        FreshProcess("1.5");
        engine::Application::SetPackagedFilesPath(package);
        content::BuildMainScene();
        ASSERT_TRUE(Engine::Instance().FatalMessage());
        EXPECT_NE(Engine::Instance().FatalMessage()->find("scores-A.sqlite"), std::string::npos);
        // The recorded version must still be 1.4: it is what makes the repaired 1.5 start count as
        // an upgrade and replace the catalogue.
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Constants::dbVersionString), 1.4f);
        Quit();
        {
            RawFile catalogue(File("scores-A.sqlite"));
            EXPECT_TRUE(catalogue.HasTable("installed_marker"));
        }

        // Does nothing when no blocker was made. The other fault is repaired by Launch() itself,
        // whose reset drops the broken package path.
        fs::remove_all(blocker);
        Launch("1.5");
        EXPECT_FALSE(Engine::Instance().FatalMessage());
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Constants::dbVersionString), 1.5f);
        Quit();
        RawFile catalogue(File("scores-A.sqlite"));
        EXPECT_FALSE(catalogue.HasTable("installed_marker"));
    }
}

TEST_F(StartupTest, UnreadableVersionStillStartsWithoutRecordingIt) {
    Launch("1.5-beta");
    EXPECT_EQ(CopyLines().size(), 2u);  // a missing file is still placed, on the store's first use
    // With no version on record, the proper 1.5 that follows counts as an update, although the
    // catalogue is already installed.
    EXPECT_FALSE(engine::Prefs::HasKey(Constants::dbVersionString));
    ASSERT_NE(AppDelegate::SharedManager(), nullptr);
    EXPECT_EQ(AppDelegate::SharedManager()->userInfo.coins, 1800);
    Quit();

    // A later build with a proper version then replaces the catalogue as any update would.
    Launch("1.5");
    ASSERT_EQ(CopyLines().size(), 1u);
    EXPECT_NE(CopyLines()[0].find("scores-A.sqlite"), std::string::npos);
}

TEST_F(StartupTest, StoredDomainPicksTheCatalogueFile) {
    struct Case {
        std::optional<int> domain;
        const char* opened;
        const char* notOpened;
    };
    // The ids 2 and 4 select the B file; 3 and a missing key select A.
    const Case cases[] = {{4, "scores-B.sqlite", "scores-A.sqlite"},
                          {2, "scores-B.sqlite", "scores-A.sqlite"},
                          {3, "scores-A.sqlite", "scores-B.sqlite"},
                          {std::nullopt, "scores-A.sqlite", "scores-B.sqlite"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        if (c.domain) {
            // The id has to be stored before the game starts, so the data path is set by hand
            // first. The preferences are closed again so that the launch finds the value through
            // the folder.
            engine::Application::SetPersistentDataPath(dir.path());
            engine::Prefs::SetInt(Constants::domainId, *c.domain);
            engine::Prefs::Close();
        }
        Launch("1.5");
        Quit();
        EXPECT_TRUE(fs::exists(File(c.opened)));
        // The file that was not chosen must not even be copied.
        EXPECT_FALSE(fs::exists(File(c.notOpened)));
    }
}

TEST_F(StartupTest, SceneStartsOnceAndReachesTheParentingPanel) {
    content::MainScene scene = Launch("1.5");
    const AppDelegate* app = AppDelegate::SharedManager();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->selectedEnvironment, EnvironmentId::NullEnvironment);
    engine::GameObject* copy = Engine::Instance().FindByName("preDragonActitivity");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), scene.appDelegate->parent());

    // A second start-up object (a scene loaded again) leaves the first in charge and opens nothing.
    ClearLines();
    // The id is kept rather than the pointer, because the tick below is expected to destroy the
    // object.
    const engine::ObjectId secondId = content::BuildAppDelegate()->id();
    Engine::Instance().Tick(1.0 / 60);
    EXPECT_FALSE(Engine::Instance().IsAlive(secondId));
    EXPECT_EQ(AppDelegate::SharedManager(), app);
    EXPECT_TRUE(CopyLines().empty());

    while (engine::Time::time < 3.3) Engine::Instance().Tick(1.0 / 60);
    // The remote settings never answered in this test, so the panel has closed through its own
    // timer, at 3.2 s.
    EXPECT_EQ(Engine::Instance().FindByName(content::kLoadingPanelName), nullptr);
    engine::GameObject* parenting = Engine::Instance().FindByName(content::kParentingPanelName);
    ASSERT_NE(parenting, nullptr);
    EXPECT_EQ(parenting->parent(), scene.animationCanvas);
}

}  // namespace
