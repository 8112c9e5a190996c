// The packer that turns the readable SQL of data/ into the shipped database files.

#include "support/TempDataDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PackRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

PackRun Pack(const fs::path& out, const std::vector<fs::path>& inputs) {
    std::string command = "'" + std::string(HY_TEST_BINARY_DIR) + "/tools/dbpack' '" + out.string() + "'";
    for (const auto& input : inputs) {
        command += " '" + input.string() + "'";
    }
    command += " 2>&1";
    PackRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

fs::path Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The names of the kinds in the file, in id order; empty when the file or the table is missing.
std::string Kinds(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string names;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM kinds ORDER BY id", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                names += (names.empty() ? "" : ",") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return names;
}

class DbPack : public testing::Test {
protected:
    testing_support::TempDataDir dir;
    fs::path folder{dir.path()};
    fs::path out = folder / "scores-A.sqlite";
    fs::path schema = Write(folder / "00_schema.sql", "CREATE TABLE kinds (id INTEGER PRIMARY KEY, name TEXT);\n");
    fs::path rows = Write(folder / "10_rows.sql",
                          "-- two kinds\n\nINSERT INTO kinds VALUES (2358, 'Emberling');\n"
                          "INSERT INTO kinds VALUES (2361, 'Brookscale');\n");
};

TEST_F(DbPack, RunsTheSourcesInTheOrderGiven) {
    const PackRun run = Pack(out, {schema, rows});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Kinds(out), "Emberling,Brookscale");
    EXPECT_FALSE(fs::exists(fs::path(out) += ".part"));

    // Rows before their table: the same files the other way round cannot be packed.
    fs::remove(out);
    EXPECT_EQ(Pack(out, {rows, schema}).exitCode, 1);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(DbPack, AFailedBuildNamesTheLineAndKeepsTheShippedFile) {
    ASSERT_EQ(Pack(out, {schema, rows}).exitCode, 0);
    const auto before = fs::last_write_time(out);

    struct Case {
        const char* name;
        std::string source;     // written as the third file; empty means the file is missing
        std::string expected;   // in the packer's message
    };
    const Case cases[] = {
        {"syntax error on its own line", "\n\nINSERT INTO kinds VALUES (2364, 'Mossback');\nINSERT INTO kinds VALUSE (1);\n",
         "30_more.sql:4: "},
        {"key used twice", "INSERT INTO kinds VALUES (2364, 'Mossback');\n\n  INSERT INTO kinds VALUES (2358, 'Again');\n",
         "30_more.sql:3: UNIQUE constraint failed"},
        {"missing source", "", "30_more.sql: cannot read the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path more = folder / "30_more.sql";
        fs::remove(more);
        if (!c.source.empty()) {
            Write(more, c.source);
        }
        const PackRun run = Pack(out, {schema, rows, more});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        // What was shipped before is still there, whole, and nothing half-built is left beside it.
        EXPECT_EQ(Kinds(out), "Emberling,Brookscale");
        EXPECT_EQ(fs::last_write_time(out), before);
        EXPECT_FALSE(fs::exists(fs::path(out) += ".part"));
    }
}

TEST_F(DbPack, ALeftoverPartialFileFromAKilledBuildIsNotReused) {
    // A killed build leaves its temporary file half filled; the next build must start from nothing rather
    // than add to it (which would fail on the table that is already there, or ship the stray row).
    sqlite3* partial = nullptr;
    ASSERT_EQ(sqlite3_open((fs::path(out) += ".part").c_str(), &partial), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(partial, "CREATE TABLE kinds (id INTEGER PRIMARY KEY, name TEXT);"
                                    "INSERT INTO kinds VALUES (1, 'Stray')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(partial);
    const PackRun run = Pack(out, {schema, rows});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Kinds(out), "Emberling,Brookscale");
}

}  // namespace
