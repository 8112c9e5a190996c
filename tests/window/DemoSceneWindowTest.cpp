// A demo scene in the real game's window under a virtual display, reached as a player reaches it: "left alt"
// on the parenting screen, a click on a menu entry, and a click on the drawn back button to return.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/TempDataDir.h"
#include "window/Shot.h"
#include "window/VirtualDisplay.h"

namespace {

using window_tests::Shot;
using window_tests::ShotPath;

struct GameRun {
    int code = -1;
    std::vector<std::string> states;
    std::string out;
};

class DemoSceneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!window_tests::SharedDisplay().ok()) GTEST_SKIP() << window_tests::SharedDisplay().why();
    }

    GameRun Play(const std::vector<std::string>& script, const std::string& shot) {
        const std::string scriptPath = data_.path() + "/script.txt";
        std::ofstream file(scriptPath);
        for (const auto& l : script) file << l << '\n';
        file.close();
        const std::string command = window_tests::GameEnvironment() + "'" HY_EXE_PATH "' --fast --seed 7 --data-dir '" +
                                    data_.path() + "' --script '" + scriptPath + "' --screenshot '" + shot + "' 2>&1";
        GameRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[65536];
        while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
        run.code = WEXITSTATUS(pclose(pipe));
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("{\"frame\"", 0) == 0) run.states.push_back(line);
        return run;
    }

    testing_support::TempDataDir data_;
};

TEST_F(DemoSceneWindowTest, ARainSceneIsDrawnFromTheMenuAndItsBackButtonReturnsToTheYard) {
    const std::string yard = ShotPath("demo-yard"), menu = ShotPath("demo-menu"), rain = ShotPath("demo-rain1"),
                      back = ShotPath("demo-back");
    // The menu's first entry of the right column is Rain1; the back button sits in the top left corner.
    const GameRun run = Play({"wait 5", "screenshot " + yard, "key left alt", "wait 1", "screenshot " + menu,
                              "click 478 237", "wait 2", "screenshot " + rain, "wait 0.5", "click 70 72", "wait 5", "state"},
                             back);
    ASSERT_EQ(run.code, 0) << run.out;
    const Shot yardShot(yard), menuShot(menu), rainShot(rain), backShot(back);
    ASSERT_TRUE(yardShot.ok() && menuShot.ok() && rainShot.ok() && backShot.ok()) << run.out;

    // Not blank: a sky above, a meadow below, the rain and clouds between.
    const glm::vec3 sky = rainShot.Mean(0.3f, 0.45f), ground = rainShot.Mean(0.75f, 0.95f);
    EXPECT_GT(sky.b, sky.g * 0.9f) << "a grey-blue rainy sky";
    EXPECT_GT(ground.g, ground.r) << "the meadow under the rain";
    EXPECT_GT(glm::length(sky - ground), 0.1f);
    // Neither the yard nor the menu: most of the picture changed.
    for (const Shot* other : {&yardShot, &menuShot}) {
        const glm::ivec4 changed = rainShot.Differs(*other, 0.1f);
        EXPECT_LT(changed.x, rainShot.width() / 5);
        EXPECT_GT(changed.z, rainShot.width() * 4 / 5);
        EXPECT_LT(changed.y, rainShot.height() / 5);
        EXPECT_GT(changed.w, rainShot.height() * 4 / 5);
    }
    // The click on the drawn back button brought the parenting screen up again.
    ASSERT_EQ(run.states.size(), 1u) << run.out;
    EXPECT_EQ(run.states[0].find("\"parenting\":null"), std::string::npos) << run.states[0];
    EXPECT_NE(run.states[0].find("\"parenting\":{"), std::string::npos);
}

}  // namespace
