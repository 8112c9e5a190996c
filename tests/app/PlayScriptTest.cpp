// The whole game played through the real executable in text mode, as a script or a screen reader drives it.
#include <sys/wait.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingHttpServer.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Slurp;
using testing_support::Lines;

namespace fs = std::filesystem;

std::vector<std::string> StateLines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(text))
        if (!line.empty() && line[0] == '{') out.push_back(line);
    return out;
}

int Count(const std::string& text, const std::string& line) {
    int n = 0;
    for (const std::string& l : Lines(text)) n += l == line;
    return n;
}

// The first capture of `pattern` in `text`, or an empty text.
std::string Find(const std::string& text, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

struct GameRun {
    int code = -1;
    std::string out;
};

// Rows read straight from a file, past the game: one text per row, columns joined by "|".
std::vector<std::string> Rows(const fs::path& file, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (c) row += '|';
            const unsigned char* v = sqlite3_column_text(st, c);
            row += v ? reinterpret_cast<const char*>(v) : "NULL";
        }
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

struct PlayScriptTest : ::testing::Test {
    testing_support::TempDataDir dir;

    GameRun Play(const std::string& save, const std::string& script, const std::string& extra = "") {
        const fs::path scriptFile = fs::path(dir.path()) / "script.txt";
        const fs::path outFile = fs::path(dir.path()) / "out.txt";
        std::ofstream(scriptFile) << script;
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" HY_EXE_PATH "' --headless --fast --seed 7 "
                                    "--data-dir '" + save + "' --script '" + scriptFile.string() + "' " + extra +
                                    " >'" + outFile.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(outFile)};
    }
    std::string Save(const char* name) const { return dir.path() + "/" + name; }
};

// One month of play for a script that does not look: taps make an egg a month older (and a hatched dragon
// walk), the feed press is refused while an egg is on show, and so is an answer with no question up; an
// advert between months is closed as soon as it shows.
std::string Months(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "tap\nfeed\nwait 2.5\nanswer 0\nwait 1\nclose\nwait 0.5\n";
    return s;
}

TEST_F(PlayScriptTest, AFreshInstallHatchesInSixTapsAndPlaysItsFirstMonthsWithTelemetry) {
    testing_support::RecordingHttpServer server;
    const fs::path config = fs::path(dir.path()) / "telemetry.toml";
    std::ofstream(config) << "[telemetry]\nserver_url = \"" << server.BaseUrl() << "\"\n";
    std::string script = "wait 4\nspeaker\n";
    for (int i = 0; i < 6; ++i) script += "tap\n";
    script += "state\nfeed\nwait 0.5\nstate\nwait 2.5\nstate\nanswer 1\nwait 1.5\nstate\n";
    for (int i = 0; i < 4; ++i) script += "feed\nwait 3\nanswer 0\nwait 1.5\n";
    script += "quit\n";
    const GameRun r = Play(Save("save"), script, "--config '" + config.string() + "'");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<std::string> states = StateLines(r.out);
    ASSERT_EQ(states.size(), 4u) << r.out;

    // Six taps: months 7 to 11 crack the egg, the sixth hatches it.
    for (int month = 7; month <= 11; ++month)
        EXPECT_EQ(Count(r.out, "The egg cracks (month " + std::to_string(month) + " of 12)."), 1) << r.out;
    EXPECT_EQ(Count(r.out, "The egg hatches!"), 1);
    EXPECT_EQ(Find(states[0], R"~("age":"([^"]*)")~"), "Age 0 month");
    EXPECT_EQ(Find(states[0], R"~("month_counter":(\d+))~"), "6");
    EXPECT_EQ(Find(states[0], R"~("slot":0,[^}]*"egg":(\w+))~"), "false");

    // The question waits for the last fruit: in flight half a second in, asked once every fruit is gone.
    EXPECT_EQ(Find(states[1], R"~("question_shown":(\w+))~"), "false");
    EXPECT_NE(Find(states[1], R"~("fruit_in_flight":(\d+))~"), "0");
    EXPECT_EQ(Find(states[2], R"~("question_shown":(\w+))~"), "true") << states[2];
    EXPECT_EQ(Find(states[2], R"~("fruit_in_flight":(\d+))~"), "0");
    const auto fruitAt = r.out.find("Fruit flies to the dragon.");
    const auto askedAt = r.out.find("Question: ");
    ASSERT_NE(askedAt, std::string::npos);
    EXPECT_LT(fruitAt, askedAt);
    const fs::path catalogue = fs::path(Save("save")) / "scores-A.sqlite";
    const auto ageOne = Rows(catalogue, "SELECT question FROM questions WHERE ext2 = '1'");
    ASSERT_EQ(ageOne.size(), 1u);
    EXPECT_EQ(Find(states[2], R"~("question":"([^"]*)")~"), ageOne[0]);

    // Button 1 applies the answer written on button 1, whichever order the answers came in.
    const std::string pressed = Find(states[2], R"~("answers":\[\{[^}]*\},\{[^}]*"text":"([^"]*)")~");
    ASSERT_FALSE(pressed.empty());
    const auto change = Rows(catalogue, ("SELECT happiness, health, obedience FROM answers WHERE answer = '" +
                                         std::regex_replace(pressed, std::regex("'"), "''") + "'")
                                            .c_str());
    ASSERT_EQ(change.size(), 1u);
    int values[3];
    char bar;
    std::istringstream(change[0]) >> values[0] >> bar >> values[1] >> bar >> values[2];
    const char* names[3] = {"Happiness", "Health", "Obedience"};
    for (int i = 0; i < 3; ++i) {
        // A new dragon's care values start at 0: a fall below it is refused, anything else is applied.
        const std::string sign = values[i] >= 0 ? "+" : "";
        const std::string line = values[i] < 0
                                     ? std::string(names[i]) + " stays at 0% (" + std::to_string(values[i]) +
                                           " would leave 0 to 100%)"
                                     : std::string(names[i]) + " " + std::to_string(values[i]) + "% (" + sign +
                                           std::to_string(values[i]) + ")";
        EXPECT_GE(Count(r.out, line), 1) << line << "\n" << r.out;
        const std::string bars = Find(states[3], R"~("bars":\[(.*?)\],"parameters_shown")~");
        const std::string shown = std::to_string(std::max(0, values[i])) + "%";
        EXPECT_NE(bars.find("\"text\":\"" + shown + "\""), std::string::npos) << bars;
    }
    // The month labels moved on by one.
    const std::string before = Find(states[2], R"~("months":\["[^"]*","([^"]*)")~");
    const std::string after = Find(states[3], R"~("months":\["([^"]*)")~");
    EXPECT_EQ(before, after);
    EXPECT_EQ(Find(states[3], R"~("age":"([^"]*)")~"), "Age 1 month");

    // The fifth answer, and no earlier one, asks for an interstitial.
    EXPECT_EQ(Count(r.out, "An advert is due; none is ready.") + Count(r.out, "Advert: interstitial shown (AppLovin)"), 1)
        << r.out;
    EXPECT_LT(r.out.rfind("You answer: "), std::min(r.out.find("An advert is due"), r.out.find("Advert: interstitial shown")));

    ASSERT_TRUE(server.WaitForRequests(1));
    std::string targets;
    for (const auto& request : server.Requests()) targets += request.target + "\n";
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(std::regex_search(targets, std::regex("-itiw-Tap_" + std::to_string(n) + "-morvantel-")))
            << n << "\n" << targets;
    EXPECT_TRUE(std::regex_search(targets, std::regex("-itiw-BattleStart_7-morvantel-")));
    EXPECT_TRUE(std::regex_search(targets, std::regex("-itiw-BattleWin_7-morvantel-")));
    EXPECT_FALSE(std::regex_search(targets, std::regex("-itiw-Tap_7-morvantel-")));
}

TEST_F(PlayScriptTest, HundredFiftyMonthsReplaceTheFirstDragonAndARestartResumesThem) {
    const std::string save = Save("save");
    const GameRun first = Play(save, "wait 4\n" + Months(75) + "state\nquit\n");
    ASSERT_EQ(first.code, 0) << first.out;
    const fs::path player = fs::path(save) / "scores.sqlite";
    const char* dragons = "SELECT my_productid, productid, my_level, c3 FROM my_product ORDER BY my_productid";
    const auto rowsBefore = Rows(player, dragons);
    const std::string stateBefore = StateLines(first.out).back();

    const GameRun second = Play(save, "wait 4\nstate\n" + Months(75) + "state\nquit\n");
    ASSERT_EQ(second.code, 0) << second.out;
    const std::vector<std::string> states = StateLines(second.out);
    ASSERT_EQ(states.size(), 2u);
    const std::string resumed = states[0];
    // Same dragons in the same places, same ages, the same month counter.
    const std::regex slot(R"~("kind":(\d+),"name":"[^"]*","my_level":(\d+))~");
    auto slots = [&](const std::string& s) {
        std::string out;
        for (std::sregex_iterator it(s.begin(), s.end(), slot), end; it != end; ++it) out += (*it)[0].str() + ";";
        return out;
    };
    EXPECT_EQ(slots(resumed), slots(stateBefore));
    EXPECT_EQ(Find(resumed, R"~("month_counter":(\d+))~"), Find(stateBefore, R"~("month_counter":(\d+))~"));
    // The care values are the stored ones of the main dragon.
    const std::string mainKind = Find(resumed, R"~("slot":0,"model":\d+,"nest":\d+,"kind":(\d+))~");
    std::string stored;
    for (const auto& row : rowsBefore)
        if (row.find("|" + mainKind + "|") != std::string::npos) stored = row.substr(row.rfind('|') + 1);
    std::string shown;
    for (const char* bar : {"happiness", "health", "obedience"}) {
        if (!shown.empty()) shown += ",";
        shown += Find(resumed, std::string("\"name\":\"") + bar + R"~(","value":(-?\d+))~");
    }
    EXPECT_EQ(shown, stored);

    // A hundred and fifty months in all: the first dragon ran out of questions and came back as a new egg.
    const std::string all = first.out + second.out;
    EXPECT_NE(all.find("A new egg: "), std::string::npos);
    EXPECT_GE(std::stoi(Find(states[1], R"~("month_counter":(\d+))~")), 140);
    const std::string log = Slurp(fs::path(save) / "hatchlingyard.log");
    EXPECT_EQ(log.find("threw"), std::string::npos) << log;
    EXPECT_EQ(log.find("exception"), std::string::npos) << log;
}

TEST_F(PlayScriptTest, PressesOnHiddenOrBusyButtonsAreRefusedWithOneLineSayingWhich) {
    const GameRun r = Play(Save("save"),
                           "wait 4\nfeed\nanswer 0\nspeaker\nspeaker\ntap\ntap\ntap\ntap\ntap\ntap\nfeed\nfeed\n"
                           "wait 3\nanswer 1\nfeed\nanswer 7\nwait 2\nfeed\nwait 0.1\nquit\n");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(Count(r.out, "feed: the feed button is not on show"), 2) << r.out;  // the egg, then the feeding
    EXPECT_EQ(Count(r.out, "answer: answer button 0 is not on show"), 1);
    EXPECT_EQ(Count(r.out, "The speaker steps away."), 1);
    EXPECT_EQ(Count(r.out, "speaker: no one is speaking"), 1);
    EXPECT_EQ(Count(r.out, "feed: the feed button is not interactable yet"), 1);  // the bars are moving
    EXPECT_EQ(Count(r.out, "answer: expected the button number 0, 1 or 2, such as \"answer 1\""), 1);
    EXPECT_EQ(Count(r.out, "Fruit flies to the dragon."), 2);
}

TEST_F(PlayScriptTest, TheSameSeedAndScriptReplayTheSameGame) {
    const std::string script = "wait 4\nstate\n" + Months(20) + "state\n" + Months(8) + "state\nquit\n";
    const GameRun a = Play(Save("a"), script);
    const GameRun b = Play(Save("b"), script);
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_EQ(StateLines(a.out), StateLines(b.out));
    const char* rows = "SELECT my_productid, productid, screenid, my_level, my_tier, c1, c2, c3 FROM my_product";
    EXPECT_EQ(Rows(fs::path(Save("a")) / "scores.sqlite", rows), Rows(fs::path(Save("b")) / "scores.sqlite", rows));
    EXPECT_EQ(Rows(fs::path(Save("a")) / "scores.sqlite", "SELECT * FROM my_fighter"),
              Rows(fs::path(Save("b")) / "scores.sqlite", "SELECT * FROM my_fighter"));
}

}  // namespace
