// The executable as a player or a script runs it: exit codes, what it prints, and the state line.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;

// Runs the built executable through the shell and checks its exit code, standard output and
// standard error. Tests hand their arguments and typed input to RunGame, which passes text in and
// out through files in the fixture's temporary folder, then they search the returned text directly
// or with CountLines. Save data goes to a subfolder that a test creates itself when it needs files
// there before the game starts.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Runs the game with `input` on standard input; the display is hidden so it always runs in text mode.
Outcome RunGame(const std::string& dir, const std::string& args, const std::string& input) {
    // These names are the same for each run in a folder, so a second run overwrites the first; the
    // Outcome holds the text itself and stays valid.
    const std::string inFile = dir + "/stdin.txt", outFile = dir + "/stdout.txt", errFile = dir + "/stderr.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it.
    std::ofstream(inFile) << input;
    // `args` goes in unquoted so that one string can carry several options; callers put their own
    // quotes around paths.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" HY_EXE_PATH "' " + args + " <'" + inFile +
                                "' >'" + outFile + "' 2>'" + errFile + "'";
    const int status = std::system(command.c_str());
    // -1 marks an end other than a normal exit and cannot match the codes 0, 1 and 2 the tests
    // expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(outFile), Slurp(errFile)};
}

// Counts the lines that begin with `prefix`; a match further along a line does not count.
int CountLines(const std::string& text, const std::string& prefix) {
    int n = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (text.compare(at, prefix.size(), prefix) == 0) ++n;
        // Steps past the newline. For "a\nb" the starts are 0 and 2, then 4 ends the loop, so a
        // last line without a newline still counts once.
        at = end + 1;
    }
    return n;
}

struct CommandLineTest : ::testing::Test {
    testing_support::TempDataDir dir;
    std::string data() const { return dir.path() + "/save"; }
};

TEST_F(CommandLineTest, WaitThenStatePrintsOneJsonLineAndQuitsCleanly) {
    Outcome r = RunGame(dir.path(), "--headless --fast --data-dir '" + data() + "'", "wait 1\nstate\nquit\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(CountLines(r.out, "{"), 1) << r.out;
    // 60 frames of 1/60 s: the state line is read after exactly one second of game time.
    EXPECT_NE(r.out.find("{\"frame\":60,\"time\":1,"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, EndOfInputQuitsCleanlyAndPressesBeforeTheScreenOpensAreRefused) {
    // The input has no quit, so the run has to finish on end of input alone.
    Outcome r = RunGame(dir.path(), "--headless --fast --data-dir '" + data() + "'", "tap\nfeed\nanswer 2\nbogus\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(CountLines(r.out, "tap: the parenting screen is not open yet"), 1) << r.out;
    EXPECT_EQ(CountLines(r.out, "feed: the parenting screen is not open yet"), 1);
    EXPECT_EQ(CountLines(r.out, "answer: the parenting screen is not open yet"), 1);
    EXPECT_NE(r.err.find("unknown command \"bogus\""), std::string::npos) << r.err;
}

TEST_F(CommandLineTest, RefusesBadStartsWithOneMessageAndExitTwo) {
    const std::string bad = dir.path() + "/bad.toml";
    // The doubled equals sign is on the third line, which is why the message must contain
    // "bad.toml:3:".
    std::ofstream(bad) << "[window]\nwidth = 1280\nheight = = 3\n";
    const std::string wrongType = dir.path() + "/type.toml";
    std::ofstream(wrongType) << "[window]\nwidth = \"wide\"\n";
    const std::string taken = dir.path() + "/taken";
    // A regular file cannot hold a subfolder, so "taken/save" cannot be created.
    std::ofstream(taken) << "a file where the save folder would go";
    struct Case {
        std::string args;
        std::string says;
        std::string dataDir = {};  // the test's own when empty
    };
    const Case cases[] = {
        {"--no-such-option", "--no-such-option"},
        {"--script '" + dir.path() + "/missing.txt'", "missing.txt: script file not found"},
        {"--config '" + bad + "'", "bad.toml:3:"},
        {"--config '" + dir.path() + "/absent.toml'", "absent.toml: configuration file not found"},
        {"--config '" + wrongType + "'", "window.width"},
        {"--seed -4", "--seed"},
        {"--headless --fast", "cannot use the data folder " + taken + "/save", taken + "/save"},
    };
    for (const auto& c : cases) {
        Outcome r = RunGame(dir.path(), c.args + " --data-dir '" + (c.dataDir.empty() ? data() : c.dataDir) + "'",
                            "quit\n");
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        // The program name opens the message, so a count of one also rules out the same failure
        // being reported twice.
        EXPECT_EQ(CountLines(r.err, "hatchlingyard: "), 1) << c.args << ": " << r.err;
    }
}

TEST_F(CommandLineTest, ABrokenSaveStopsTheGameWithOneMessageAndExitOne) {
    std::filesystem::create_directories(data());
    // These bytes lack the header that starts an SQLite database, so the file exists but cannot be
    // read as one.
    std::ofstream(data() + "/scores.sqlite") << std::string(4096, '\x7f');
    Outcome r = RunGame(dir.path(), "--headless --fast --data-dir '" + data() + "'", "wait 1\nstate\nquit\n");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(CountLines(r.err, "hatchlingyard: cannot go on: "), 1) << r.err;
    EXPECT_NE(r.err.find("scores.sqlite"), std::string::npos) << r.err;
    EXPECT_EQ(CountLines(r.out, "{"), 0) << "the game stopped before the state was asked for: " << r.out;
}

TEST_F(CommandLineTest, VersionAndTheDataFolderSettingOverridesThePackagedOne) {
    Outcome v = RunGame(dir.path(), "--version", "");
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, "1.0\n");

    // A bad value in the data folder's own file is found, which shows that file is read after the defaults.
    std::filesystem::create_directories(data());
    std::ofstream(data() + "/hatchlingyard.toml") << "[window]\nheight = 5\n";
    // No --config is given, so the bad height can only come from the data folder's file.
    Outcome r = RunGame(dir.path(), "--headless --fast --data-dir '" + data() + "'", "quit\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("window.height"), std::string::npos) << r.err;
}

}  // namespace
