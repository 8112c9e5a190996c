// One saved game, one running game: a second game on a folder that a running game holds is refused, a game
// on another folder runs beside it, and a killed game leaves nothing that stops the next start.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../../tools/common/ChildProcess.h"
#include "app/DataFolderLock.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;

using namespace std::chrono_literals;
using hytools::ChildProcess;

// Generous: these bound a game that hangs; nothing here measures speed.
constexpr auto kPatience = 60s;

struct DataFolderLockTest : ::testing::Test {
    testing_support::TempDataDir dir;
    std::string Folder(const std::string& name) const { return dir.path() + "/" + name; }

    // A game a player is at: text mode on a pipe, paced, waiting for the next command. It has answered a
    // "state" once it returns, so it is past its start and holds its folder.
    std::unique_ptr<ChildProcess> StartHolder(const std::string& folder) {
        auto game = std::make_unique<ChildProcess>(ChildProcess::Setup{
            HY_EXE_PATH, {"--headless", "--data-dir", folder}, dir.path() + "/holder.err", ""});
        EXPECT_TRUE(game->Write("state\n"));
        EXPECT_TRUE(game->ReadLineStartingWith("{", kPatience)) << Slurp(dir.path() + "/holder.err");
        return game;
    }

    struct Run {
        int code;
        std::string err;
    };
    // A scripted game that starts, shows its state and quits.
    Run RunScripted(const std::string& folder, const std::string& name) {
        const std::string script = dir.path() + "/" + name + ".txt";
        std::ofstream(script) << "wait 0.5\nstate\nquit\n";
        const std::string err = dir.path() + "/" + name + ".err";
        ChildProcess game({HY_EXE_PATH, {"--headless", "--fast", "--data-dir", folder, "--script", script}, err,
                           dir.path() + "/" + name + ".out"});
        const std::optional<int> code = game.WaitFor(kPatience);
        return {code.value_or(-1000), Slurp(err)};
    }
};

TEST_F(DataFolderLockTest, SecondGameOnAHeldFolderIsRefusedWithOneLineWhileAnotherFolderPlays) {
    const std::string held = Folder("held"), other = Folder("other");
    auto holder = StartHolder(held);

    const Run refused = RunScripted(held, "second");
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "hatchlingyard: the data folder " + held + " is in use by another running game (process " +
                               std::to_string(holder->Pid()) + "); one folder holds one game\n");
    // The refused game wrote nothing into the held folder, not even a log line: one start is logged.
    const std::string log = Slurp(held + "/hatchlingyard.log");
    EXPECT_NE(log.find(" starting, seed "), std::string::npos) << log;
    EXPECT_EQ(log.find(" starting, seed "), log.rfind(" starting, seed ")) << log;

    const Run beside = RunScripted(other, "beside");
    EXPECT_EQ(beside.code, 0) << beside.err;
    EXPECT_TRUE(std::filesystem::exists(other + "/scores.sqlite"));

    // The holder still plays after both.
    ASSERT_TRUE(holder->Write("state\n"));
    EXPECT_TRUE(holder->ReadLineStartingWith("{", kPatience));
    holder->CloseInput();
    EXPECT_EQ(holder->WaitFor(kPatience), 0);

    const Run after = RunScripted(held, "after");
    EXPECT_EQ(after.code, 0) << after.err;
}

TEST_F(DataFolderLockTest, KilledGameLeavesNoStaleLock) {
    const std::string folder = Folder("save");
    auto holder = StartHolder(folder);
    holder->Kill(SIGKILL);
    EXPECT_EQ(holder->Wait(), -SIGKILL);
    // The lock file stays behind; the lock itself went with the process.
    ASSERT_TRUE(std::filesystem::exists(folder + "/" + app::DataFolderLock::kFileName));

    const Run next = RunScripted(folder, "next");
    EXPECT_EQ(next.code, 0) << next.err;
}

TEST_F(DataFolderLockTest, LockIsHeldUntilReleasedAndAnUnopenableFolderIsNamed) {
    const std::string folder = Folder("inproc");
    std::filesystem::create_directories(folder);
    std::string why;
    {
        auto first = app::DataFolderLock::Take(folder, why);
        ASSERT_TRUE(first) << why;
        // flock belongs to the open file, so a second take in the same process is refused as well.
        EXPECT_FALSE(app::DataFolderLock::Take(folder, why));
        EXPECT_NE(why.find("the data folder " + folder + " is in use"), std::string::npos) << why;
        auto moved = std::move(*first);
        EXPECT_FALSE(app::DataFolderLock::Take(folder, why));
    }
    EXPECT_TRUE(app::DataFolderLock::Take(folder, why)) << why;

    EXPECT_FALSE(app::DataFolderLock::Take(folder + "/missing", why));
    EXPECT_NE(why.find("cannot lock the data folder " + folder + "/missing: "), std::string::npos) << why;
}

}  // namespace
