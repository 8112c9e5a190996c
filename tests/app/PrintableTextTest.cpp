// Messages that quote a file's bytes or a typed line reach the terminal as one printable line.
#include <string>

#include <gtest/gtest.h>

#include "app/PrintableText.h"

namespace {

TEST(PrintableTextTest, ControlsAndBytesThatAreNotTextAreEscapedAndTextIsKept) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {
             Case{"plain text 1.5 \"quoted\" \\", "plain text 1.5 \"quoted\" \\"},
             Case{"\x1b[2J", "\\x1b[2J"},                              // would clear the terminal
             Case{std::string("a\0b", 3), "a\\x00b"},
             Case{"line\nbreak\ttab\x7f", "line\\x0abreak\\x09tab\\x7f"},
             Case{"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x89", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x89"},
             Case{"\xc2\x9b" "31m", "\\xc2\\x9b31m"},                     // a C1 control, as UTF-8
             Case{"\xc0\xaf", "\\xc0\\xaf"},                              // an overlong "/"
             Case{"\xed\xa0\x80", "\\xed\\xa0\\x80"},                     // a lone surrogate
             Case{"\xff\xfe", "\\xff\\xfe"},
             Case{"cut \xe2\x82", "cut \\xe2\\x82"},                      // a sequence cut off at the end
         }) {
        EXPECT_EQ(app::PrintableLine(c.in), c.out) << c.out;
    }
}

TEST(PrintableTextTest, AMessageOverSeveralLinesIsToldOnOne) {
    EXPECT_EQ(app::OneLine("the game cannot be saved: running:\n    UPDATE users\n\tSET coins = ?1\r\n"),
              "the game cannot be saved: running: UPDATE users SET coins = ?1 ");
    EXPECT_EQ(app::OneLine("bell\x07 and \x1b[31mred"), "bell\\x07 and \\x1b[31mred");
}

}  // namespace
