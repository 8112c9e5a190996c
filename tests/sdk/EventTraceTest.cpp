/*
 * Checks the event trace, which appends one JSON object per line to analytics.jsonl in the current
 * data folder. The tests hand events straight to EventTrace::Append and read the file back as
 * lines, so escaping, field order and number format are compared byte for byte. They also cover
 * where the file is: it follows a change of data folder, keeps lines that were already there, is
 * created for its owner alone, and is not written through a symbolic link.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "sdk/EventTrace.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using sdk::EventTrace;
using sdk::TracedEvent;

// Gives an empty list when the file cannot be opened, so a missing trace fails the comparison
// instead of stopping the test.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(EventTrace, LinesAreValidJsonWhateverTheTextsHold) {
    struct Case {
        const char* what;
        TracedEvent event;
        const char* line;
    };
    // Broken UTF-8 is replaced byte by byte: FF and a lone C3 give two replacement characters, and
    // the encoded surrogate ED A0 80 gives three. An optional value that is absent leaves its key
    // out, while NaN or infinity keeps the key and writes null, as JSON has no such numbers. Whole
    // doubles are written without a fraction, so 1.0 becomes 1.
    const std::vector<Case> cases{
        {"plain", {"analytics", "level_end", {{"level_name", std::string("7")}, {"n", std::int64_t{-3}}}, {}, {}, 1.5},
         R"({"service":"analytics","event":"level_end","parameters":{"level_name":"7","n":-3},"time":1.5})"},
        {"quotes, backslash and control characters",
         {"social", "a\"b\\c\nd\te\x01", {{"k\"", std::string("\r\x7f")}}, {}, {}, 0.0},
         R"({"service":"social","event":"a\"b\\c\nd\te\u0001","parameters":{"k\"":"\r\u007f"},"time":0})"},
        {"UTF-8 kept, broken bytes replaced",
         {"social", "\xc3\xa9\xe2\x82\xac", {{"x", std::string("\xff\xc3")}, {"y", std::string("\xed\xa0\x80")}}, {}, {}, 0.0},
         "{\"service\":\"social\",\"event\":\"\xc3\xa9\xe2\x82\xac\",\"parameters\":{\"x\":\"\\ufffd\\ufffd\","
         "\"y\":\"\\ufffd\\ufffd\\ufffd\"},\"time\":0}"},
        {"value to sum and currency", {"social", "purchase", {{"ProductID", std::string("p")}}, 1.0, std::string("EUR"), 2.0},
         R"({"service":"social","event":"purchase","parameters":{"ProductID":"p"},"valueToSum":1,"currency":"EUR","time":2})"},
        {"numbers JSON cannot hold", {"social", "e", {{"d", 0.25}, {"inf", std::numeric_limits<double>::infinity()}}, std::numeric_limits<double>::quiet_NaN(), {}, 0.5},
         R"({"service":"social","event":"e","parameters":{"d":0.25,"inf":null},"valueToSum":null,"time":0.5})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the file holds exactly one line.
        testing_support::TempDataDir dir;
        EventTrace::Append(c.event);
        EXPECT_EQ(Lines(dir.path() + "/analytics.jsonl"), std::vector<std::string>{c.line});
    }
}

TEST(EventTrace, AppendsToWhatAnEarlierRunLeftAndFollowsTheDataFolder) {
    testing_support::TempDataDir first;
    const std::string path = first.path() + "/analytics.jsonl";
    { std::ofstream(path) << "{\"earlier\":true}\n"; }
    EventTrace::Append({"analytics", "one", {}, {}, {}, 0.0});
    EXPECT_EQ(Lines(path), (std::vector<std::string>{R"({"earlier":true})",
                                                      R"({"service":"analytics","event":"one","parameters":{},"time":0})"}));

    const auto second = first.path() + "/other";
    std::filesystem::create_directory(second);
    // The path is worked out again after the change, so the next event goes to the new folder and
    // the old file keeps its two lines.
    engine::Application::SetPersistentDataPath(second);
    EventTrace::Append({"analytics", "two", {}, {}, {}, 0.0});
    EXPECT_EQ(Lines(path).size(), 2u);
    EXPECT_EQ(Lines(second + "/analytics.jsonl"),
              std::vector<std::string>{R"({"service":"analytics","event":"two","parameters":{},"time":0})"});
}

TEST(EventTrace, NewFileIsPrivateAndALinkInItsPlaceIsNotFollowed) {
    testing_support::TempDataDir dir;
    EventTrace::Append({"analytics", "one", {}, {}, {}, 0.0});
    struct stat st {};
    ASSERT_EQ(::stat(EventTrace::Path().c_str(), &st), 0);
    // Masks off the file type bits; read and write for the owner are all that may remain.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Moves the data folder to a new place where no trace exists yet, leaving the path free for
    // the link.
    testing_support::TempDataDir other;
    const std::string victim = other.path() + "/victim";
    { std::ofstream(victim) << "keep\n"; }
    std::filesystem::create_symlink(victim, EventTrace::Path());
    testing_support::LogCapture log;
    EventTrace::Append({"analytics", "two", {}, {}, {}, 0.0});
    EventTrace::Append({"analytics", "three", {}, {}, {}, 0.0});
    // The events are lost rather than added to the file the link points at.
    EXPECT_EQ(Lines(victim), std::vector<std::string>{"keep"});
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);  // one warning, not one per event
}

}  // namespace
