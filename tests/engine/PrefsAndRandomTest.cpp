/*
 * Checks the preference store on disk and the seeded random generator. The store tests each begin
 * with their own temporary directory, then look at prefs.sqlite from outside: after a Close,
 * through a second SQLite connection, or after the file's bytes have been spoiled. A Prefs call
 * after Close opens the file again, which separates saved values from those merely held in memory.
 * The random test compares equal and different seeds and samples the ends of its ranges.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "support/TempDataDir.h"

namespace {

using engine::Prefs;

TEST(PrefsTest, ValuesSurviveAReopenAndMissingKeysAnswerTheDefault) {
    testing_support::TempDataDir dir;
    Prefs::SetInt("TotalBattleId", 7);
    Prefs::SetFloat("DBversion", 1.5f);
    Prefs::SetString("fristTimePlayedDateStr", "1766440000");
    Prefs::Close();  // what a new process sees

    EXPECT_EQ(Prefs::GetInt("TotalBattleId", 1), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("DBversion", 0.0f), 1.5f);
    EXPECT_EQ(Prefs::GetString("fristTimePlayedDateStr", "0"), "1766440000");
    EXPECT_EQ(Prefs::GetInt("AdCounter", 0), 0);
    EXPECT_EQ(Prefs::GetInt("TotalBattleId_missing", 1), 1);
    EXPECT_EQ(Prefs::GetString("sessionStartTimeStamp", "0"), "0");
    EXPECT_FALSE(Prefs::HasKey("AdCounter"));
    EXPECT_EQ(Prefs::GetInt("DBversion", -1), -1) << "a float key read as an int answers the default";

    // The deletion has to reach the file as well, so the key is looked up only after a reopen.
    Prefs::DeleteKey("TotalBattleId");
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("TotalBattleId"));
}

TEST(PrefsTest, EverySetIsInTheFileAtOnceInTheDocumentedTable) {
    testing_support::TempDataDir dir;
    Prefs::SetInt("DomainId", 2);
    Prefs::SetString("note", "it's \"quoted\"");

    // Read with a second connection while the store is still open, as a killed process would leave it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir.path() + "/prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &st, nullptr), SQLITE_OK);
    // Answers "kind:value", such as "int:2", or "missing" when no row matches. The reset must come
    // first, because SQLite refuses to bind to a statement that has been stepped and not reset.
    auto read = [&](const char* key) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_ROW) return std::string("missing");
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ":" +
               reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    };
    EXPECT_EQ(read("DomainId"), "int:2");
    EXPECT_EQ(read("note"), "text:it's \"quoted\"");
    // The statement goes before the connection, since sqlite3_close refuses to close while one is
    // still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(PrefsTest, AnUnreadableStoreIsReportedOnEveryUseAndHoldsNoFileOpen) {
    testing_support::TempDataDir dir;
    const std::string path = dir.path() + "/prefs.sqlite";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the store first opens it.
    std::ofstream(path) << std::string(4096, 'x');  // not a database
    for (int i = 0; i < 20; ++i) EXPECT_THROW(Prefs::GetInt("AdCounter", 0), std::runtime_error);

    int open = 0;
    // On Linux this directory holds one link per open descriptor of the process, pointing at the
    // open file.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // With an error code, a link that cannot be read gives an empty path instead of throwing,
        // and so adds 0.
        open += std::filesystem::read_symlink(fd.path(), ec) == std::filesystem::path(path);
    }
    EXPECT_EQ(open, 0) << "each failed open left the file open";
}

TEST(PrefsTest, AStoreDamagedPartWayThroughIsReportedInsteadOfAnsweringDefaults) {
    testing_support::TempDataDir dir;
    // 300 values of 200 bytes make about 60,000 bytes, enough to spread the table over many pages.
    for (int i = 0; i < 300; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'x'));
    Prefs::Close();
    // The last page of the table is overwritten, as a torn write to a full disk would leave it.
    const std::string path = dir.path() + "/prefs.sqlite";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Moves everything from the write-ahead log into the main file and drops the log;
        // otherwise an intact copy of the page there could hide the damage.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const auto size = std::filesystem::file_size(path);
    // More than two blocks of 4096 bytes, so overwriting the last one leaves the file's header
    // intact and the database still opens.
    ASSERT_GT(size, 8192u);
    {
        // Opening for both reading and writing keeps the contents; writing alone would empty the
        // file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(size - 4096));
        file << std::string(4096, '\xff');
    }
    EXPECT_THROW(Prefs::GetString("key0"), std::runtime_error) << "some keys would silently read as never set";
}

TEST(RandomTest, SameSeedSameNumbersAndRangesKeepTheirEnds) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.RangeInt(1, 5);
        EXPECT_EQ(x, b.RangeInt(1, 5));
        EXPECT_GE(x, 1);
        EXPECT_LT(x, 5) << "the upper end of an integer range is exclusive";
        // Only four values are possible, so single draws often coincide; one difference in 100 is
        // enough.
        differs |= x != c.RangeInt(1, 5);
    }
    EXPECT_TRUE(differs);

    bool sawLow = false, sawHigh = false;
    engine::Random d(7);
    for (int i = 0; i < 20000; ++i) {
        int x = d.RangeInt(0, 3);
        sawLow |= x == 0;
        // 2 is the highest value that RangeInt(0, 3) can give.
        sawHigh |= x == 2;
        float f = d.RangeFloat(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        // Unlike the integer range, a float range may answer its upper end.
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_FLOAT_EQ(d.RangeFloat(2.0f, 2.0f), 2.0f);
    // An empty integer range answers its lower end.
    EXPECT_EQ(d.RangeInt(3, 3), 3);
}

}  // namespace
