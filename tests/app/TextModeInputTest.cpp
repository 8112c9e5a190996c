// What text mode does with whatever is typed or piped in: over-long lines and lines that are not text are
// refused without being echoed, and paced frames keep their 60 a second however many lines arrive.
#include <chrono>
#include <deque>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/CommandInput.h"
#include "app/FramePacer.h"
#include "app/TextFrontEnd.h"
#include "engine/Time.h"
#include "support/TempDataDir.h"
#include "support/TextFiles.h"

namespace {

using testing_support::Count;

using app::CommandInput;
using app::FramePacer;
using app::TextFrontEnd;

TEST(TextModeInputTest, ALineIsCutAtItsCapAndTheRestOfItNeverReachesMemory) {
    std::istringstream in(std::string(10 << 20, 'x') + "\nstate\n" + std::string(4096, 'y') + "\ntail");
    auto input = CommandInput::FromStream(in);
    auto first = input->WaitNext();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), CommandInput::kMaxLineBytes);
    EXPECT_TRUE(input->LastLineTooLong());
    EXPECT_EQ(input->WaitNext(), "state");
    EXPECT_FALSE(input->LastLineTooLong());
    auto exact = input->WaitNext();
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->size(), 4096u);
    EXPECT_FALSE(input->LastLineTooLong()) << "a line of exactly the cap is whole";
    EXPECT_EQ(input->WaitNext(), "tail") << "a last line without its line end still counts";
    EXPECT_EQ(input->WaitNext(), std::nullopt);
}

TEST(TextModeInputTest, LinesThatAreTooLongOrNotTextAreRefusedAndNeverEchoed) {
    testing_support::TempDataDir dir;
    auto input = CommandInput::FromLines({
        "\x1b]0;owned\x07state",                  // would retitle the terminal if echoed
        "bogus\x1b[2J",                           // would clear it
        std::string("ta\0p", 4),                  // a NUL in the middle
        "\xff\xfe answer 1",                      // bytes that are not text
        std::string(CommandInput::kMaxLineBytes + 1, 'w'),
        "wait\t0.5\r",                            // a tab and a line end's carriage return are spacing
        "\xc3\xa9t\xc3\xa9",                      // text, just not a command: quoted back as it is
        "quit",
    });
    std::ostringstream out, err;
    TextFrontEnd text(*input, out, err, false);
    EXPECT_EQ(text.Run(), 0);
    EXPECT_EQ(Count(err.str(), "refused a line with a control character or bytes that are not text in it\n"), 4)
        << err.str();
    EXPECT_EQ(Count(err.str(), "refused a line longer than 4096 bytes\n"), 1) << err.str();
    EXPECT_EQ(Count(err.str(), "unknown command \"\xc3\xa9t\xc3\xa9\""), 1) << err.str();
    for (const std::string& said : {out.str(), err.str()}) {
        EXPECT_EQ(said.find('\x1b'), std::string::npos);
        EXPECT_EQ(said.find('\x07'), std::string::npos);
        EXPECT_EQ(said.find('\0'), std::string::npos);
        EXPECT_EQ(said.find("www"), std::string::npos);
    }
    EXPECT_EQ(engine::Time::frameCount, 30) << "the good wait still ran";
}

TEST(TextModeInputTest, PacedFramesKeepSixtyASecondHoweverManyLinesArriveAtOnce) {
    testing_support::TempDataDir dir;
    // A clock of the test's own: each look at it costs a millisecond, as if every command took that long.
    FramePacer::Clock::time_point now{};
    FramePacer::TimeSource clock{
        [&now] { return now += std::chrono::milliseconds(1); },
        [&now](FramePacer::Clock::time_point until) {
            if (until > now) now = until;
        },
    };
    std::deque<std::string> lines(3000, "help");
    lines.push_back("quit");
    auto input = CommandInput::FromLines(std::move(lines));
    std::ostringstream out, err;
    const auto start = now;
    TextFrontEnd text(*input, out, err, FramePacer(true, clock));
    EXPECT_EQ(text.Run(), 0);
    EXPECT_EQ(Count(out.str(), "Commands: "), 3000);
    const double seconds = std::chrono::duration<double>(now - start).count();
    ASSERT_GT(seconds, 2.9);
    // Every frame that fell due ran before the next command; none ran early.
    EXPECT_NEAR(static_cast<double>(engine::Time::frameCount), seconds * 60.0, 1.5) << seconds << " s";
}

}  // namespace
