// The real game in a window under a virtual display, played as a player plays it: clicks and drags go
// through the window's own event queue at the places the window draws the egg and the buttons, and the
// game's own "state" lines and screenshots say what happened.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDataDir.h"
#include "window/Shot.h"
#include "window/VirtualDisplay.h"

namespace {

struct GameRun {
    int code = -1;
    std::vector<std::string> states;  // every "state" line, in order
    std::string out;
};

class WindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!window_tests::SharedDisplay().ok()) GTEST_SKIP() << window_tests::SharedDisplay().why();
    }

    // Plays `script` in a 540x960 window and writes the frame at its end to `shot`.
    GameRun Play(const std::vector<std::string>& script, const std::string& shot, const std::string& extra = "",
                 std::string dataDir = "") {
        if (dataDir.empty()) dataDir = data_.path();
        const std::string scriptPath = dataDir + "/script.txt";
        std::ofstream(scriptPath) << [&] {
            std::string s;
            for (const auto& l : script) s += l + "\n";
            return s;
        }();
        // Under the leak checker the game keeps the graphics libraries loaded, as this test does (lsan.supp).
        const std::string shotOption = shot.empty() ? std::string() : "--screenshot '" + shot + "' ";
        const std::string command = window_tests::GameEnvironment() + "'" HY_EXE_PATH "' --fast --seed 7 --data-dir '" + dataDir +
                                    "' --script '" + scriptPath + "' " + shotOption + extra + " 2>&1";
        GameRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[65536];
        std::string all;
        while (std::fgets(buffer, sizeof buffer, pipe)) all += buffer;
        run.code = WEXITSTATUS(pclose(pipe));
        run.out = all;
        std::istringstream lines(all);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("{\"frame\"", 0) == 0) run.states.push_back(line);
        return run;
    }

    static std::vector<std::string> ToHatching() {
        std::vector<std::string> s{"wait 5", "speaker", "wait 0.3"};
        for (int i = 0; i < 6; ++i) s.insert(s.end(), {"tap", "wait 1.2", "speaker", "wait 0.3"});
        return s;
    }

    testing_support::TempDataDir data_;
};

// The value after `"key":` in the first slot (or anywhere, for top-level keys), as text.
std::string Field(const std::string& json, const std::string& key) {
    const std::string needle = "\"" + key + "\":";
    const auto at = json.find(needle);
    if (at == std::string::npos) return "";
    const auto begin = at + needle.size();
    const auto end = json.find_first_of(",}]", json[begin] == '"' ? json.find('"', begin + 1) : begin);
    return json.substr(begin, end - begin);
}

TEST_F(WindowPlayTest, AClickOnTheDrawnEggCracksItAndOnTheFeedButtonThrowsFruit) {
    // "click egg" and "click feed" are a press and release of the mouse at the centre of where the window
    // draws them, through its own event queue; "tap" is text mode's press of the same button by id.
    std::vector<std::string> script{"wait 5", "speaker", "wait 0.3", "state", "click egg", "wait 0.2", "state"};
    const GameRun egg = Play(script, window_tests::ShotPath("play-egg-tapped"));
    ASSERT_EQ(egg.code, 0) << egg.out;
    ASSERT_EQ(egg.states.size(), 2u) << egg.out;
    EXPECT_EQ(Field(egg.states[0], "my_level"), "6");
    EXPECT_EQ(Field(egg.states[1], "my_level"), "7") << "the click missed the egg";
    EXPECT_NE(Field(egg.states[1], "crack_map"), Field(egg.states[0], "crack_map"));

    std::vector<std::string> feed = ToHatching();
    feed.insert(feed.end(), {"wait 2", "state", "click feed", "wait 0.3", "state"});
    const GameRun fed = Play(feed, window_tests::ShotPath("play-fruit"));
    ASSERT_EQ(fed.code, 0) << fed.out;
    ASSERT_EQ(fed.states.size(), 2u) << fed.out;
    EXPECT_EQ(Field(fed.states[0], "egg"), "false") << "six taps hatch the egg";
    EXPECT_EQ(Field(fed.states[0], "fruit_in_flight"), "0");
    EXPECT_NE(Field(fed.states[1], "fruit_in_flight"), "0") << "the click on the feed button threw no fruit";
    EXPECT_EQ(Field(fed.states[1], "month_counter"), std::to_string(std::stoi(Field(fed.states[0], "month_counter")) + 1));
}

TEST_F(WindowPlayTest, ADragTurnsTheCameraAndPressesNothing) {
    // The same game twice, once with a drag across the egg and once with the drag's frames waited out: only
    // the drag can make the cameras differ.
    const GameRun dragged = Play({"wait 5", "speaker", "wait 3", "drag 100 700 400 640", "wait 0.5", "state"},
                                 window_tests::ShotPath("play-drag"));
    testing_support::TempDataDir fresh;
    const GameRun still = Play({"wait 5", "speaker", "wait 3", "wait 0.2", "wait 0.5", "state"}, window_tests::ShotPath("play-still"),
                               "", fresh.path());
    ASSERT_EQ(dragged.code, 0) << dragged.out;
    ASSERT_EQ(still.code, 0) << still.out;
    ASSERT_EQ(dragged.states.size(), 1u) << dragged.out;
    ASSERT_EQ(still.states.size(), 1u) << still.out;
    auto camera = [](const std::string& state) { return Field(state.substr(state.find("\"camera\"")), "position"); };
    EXPECT_NE(camera(dragged.states[0]), camera(still.states[0])) << "the drag did not turn the camera";
    EXPECT_EQ(Field(dragged.states[0], "my_level"), "6") << "a drag across the egg must not tap it";
}

TEST_F(WindowPlayTest, AScreenshotIsTakenAtTheAskedGameTimeAndAnUnwritableOneFails) {
    const std::string shot = window_tests::ShotPath("play-after");
    std::filesystem::remove(shot);
    const GameRun run = Play({"wait 1"}, shot, "--after 2.5");
    EXPECT_EQ(run.code, 0) << run.out;
    const window_tests::Shot picture(shot);
    ASSERT_TRUE(picture.ok()) << run.out;
    EXPECT_EQ(picture.width(), 540);
    EXPECT_EQ(picture.height(), 960);
    const GameRun bad = Play({"wait 0.1"}, "/nonexistent-folder/shot.png");
    EXPECT_EQ(bad.code, 2) << bad.out;
}

TEST_F(WindowPlayTest, OneScriptPlaysTheSameGameInTheWindowAsInTextMode) {
    std::vector<std::string> script = ToHatching();
    script.insert(script.end(), {"wait 3", "feed", "wait 4", "state"});
    const GameRun windowed = Play(script, window_tests::ShotPath("play-same-game"));
    testing_support::TempDataDir other;
    const GameRun headless = Play(script, "", "--headless", other.path());
    ASSERT_EQ(windowed.states.size(), 1u) << windowed.out;
    ASSERT_EQ(headless.states.size(), 1u) << headless.out;
    for (const char* key : {"my_level", "month_counter", "question_shown", "question", "egg", "age"})
        EXPECT_EQ(Field(windowed.states[0], key), Field(headless.states[0], key)) << key;
    EXPECT_EQ(Field(windowed.states[0], "question_shown"), "true");
}

TEST_F(WindowPlayTest, ResizedToTheSmallestAndLargestScreensTheHudStaysInside) {
    std::vector<std::string> script = ToHatching();
    script.insert(script.end(), {"wait 3", "resize 360 640", "layout", "resize 1440 2560", "layout"});
    const GameRun run = Play(script, window_tests::ShotPath("play-resized"));
    ASSERT_EQ(run.code, 0) << run.out;
    std::vector<std::string> layouts;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"drawable\"", 0) == 0) layouts.push_back(line);
    ASSERT_EQ(layouts.size(), 2u) << run.out;
    const int sizes[2][2] = {{360, 640}, {1440, 2560}};
    for (int i = 0; i < 2; ++i) {
        const std::string& l = layouts[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.substr(0, l.find(']') + 1), "{\"drawable\":[" + std::to_string(sizes[i][0]) + "," + std::to_string(sizes[i][1]) + "]");
        int boxes = 0;
        for (std::size_t at = l.find("\"rect\":["); at != std::string::npos; at = l.find("\"rect\":[", at + 1), ++boxes) {
            float x, y, w, h;
            ASSERT_EQ(std::sscanf(l.c_str() + at, "\"rect\":[%f,%f,%f,%f]", &x, &y, &w, &h), 4);
            EXPECT_GE(x, -0.5f);
            EXPECT_GE(y, -0.5f);
            EXPECT_LE(x + w, sizes[i][0] + 0.5f) << l.substr(at, 60);
            EXPECT_LE(y + h, sizes[i][1] + 0.5f) << l.substr(at, 60);
        }
        EXPECT_GT(boxes, 10);
    }
}

}  // namespace
