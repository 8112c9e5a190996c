// A save that cannot be written stops the game with one line and exit 1, never with a silent death or a
// start reported as a success.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Count;

namespace fs = std::filesystem;
using app_test::RunGameProcess;

TEST(WriteFailureTest, AFileSizeLimitStopsTheStartWithOneLineInsteadOfKillingTheGame) {
    testing_support::TempDataDir dir;
    // Just under the catalogue file that the first start copies into the data folder, and far above the
    // few kilobytes of prefs written before that copy.
    const auto catalogue = fs::file_size(HY_TEST_BINARY_DIR "/packaged/scores-A.sqlite");
    ASSERT_GT(catalogue, 48u * 1024) << "the catalogue is expected to be the first file over the limit";
    const std::string limit = std::to_string(catalogue / 1024 - 1);  // in KiB
    const std::string save = dir.path() + "/save";

    auto r = RunGameProcess(dir.path(), "--headless --fast --data-dir '" + save + "'", "wait 1\nstate\nquit\n",
                            "ulimit -f " + limit + ";");
    EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal;
    EXPECT_EQ(r.code, 1) << r.err;
    // The log's own lines may come before it; the player is told once.
    const std::string told = "\nhatchlingyard: cannot go on: ";
    const std::string err = "\n" + r.err;
    ASSERT_EQ(Count(err, "\nhatchlingyard: "), 1) << r.err;
    const std::size_t at = err.find(told);
    ASSERT_NE(at, std::string::npos) << r.err;
    const std::string line = err.substr(at + 1, err.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find(save + "/scores-A.sqlite"), std::string::npos) << "names the file: " << line;
    EXPECT_NE(line.find("File too large"), std::string::npos) << "and the cause: " << line;
    EXPECT_EQ(r.out.find("{\"frame\""), std::string::npos) << "no frame ran: " << r.out;
    EXPECT_FALSE(fs::exists(save + "/scores-A.sqlite")) << "no half-copied catalogue is left in its place";
}

}  // namespace
