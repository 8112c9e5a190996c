/*
 * Turns one typed line into a TextCommand without running anything. The line is trimmed and split
 * into its first word and the rest; the word picks the kind, and the kinds with an argument read
 * it from the rest into their own fields. Input that cannot be read never throws: it comes back as
 * Malformed with the message the caller prints, or as Unknown with the word kept.
 */
#include "app/TextCommand.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "app/FramePacer.h"

namespace app {
namespace {

// Every blank the word reader skips, so a line of blanks alone is no command.
constexpr const char* kBlanks = " \t\r\n\v\f";

// Answers a view into `s` itself, so the caller's text must outlive it; blanks alone give an empty
// view.
std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

}  // namespace

TextCommand ParseTextCommand(std::string_view raw) {
    TextCommand c;
    const std::string line(Trim(raw));
    if (line.empty() || line[0] == '#') return c;
    std::istringstream words(line);
    words >> c.word;
    std::string rest;
    std::getline(words, rest);
    // The rest still begins with the blank after the word: "answer  1" leaves "  1" here, and the
    // number reader below accepts no leading blank.
    rest = std::string(Trim(rest));

    const std::string& w = c.word;
    if (w == "quit" || w == "exit") {
        c.kind = TextCommand::Kind::Quit;
    } else if (w == "state") {
        c.kind = TextCommand::Kind::State;
    } else if (w == "help") {
        c.kind = TextCommand::Kind::Help;
    } else if (w == "tap") {
        c.kind = TextCommand::Kind::Tap;
    } else if (w == "feed") {
        c.kind = TextCommand::Kind::Feed;
    } else if (w == "close") {
        c.kind = TextCommand::Kind::Close;
    } else if (w == "speaker") {
        c.kind = TextCommand::Kind::Speaker;
    } else if (w == "look" || w == "zoom") {
        const bool look = w == "look";
        std::istringstream in(rest);
        float a = 0, b = 0;
        std::string extra;
        // Zoom reads only `a`, so `b` keeps its 0 and passes the finite test below.
        const bool read = look ? static_cast<bool>(in >> a >> b) : static_cast<bool>(in >> a);
        if (!read || (in >> extra) || !std::isfinite(a) || !std::isfinite(b)) {
            c.kind = TextCommand::Kind::Malformed;
            c.error = look ? "look: expected two numbers of pixels, such as \"look 120 -40\""
                           : "zoom: expected a number of pixels, such as \"zoom 80\" (apart: nearer)";
        } else if (look) {
            c.kind = TextCommand::Kind::Look;
            c.dx = a;
            c.dy = b;
        } else {
            c.kind = TextCommand::Kind::Zoom;
            c.spread = a;
        }
    } else if (w == "wait") {
        double seconds = -1;
        std::istringstream in(rest);
        std::string extra;
        // A leftover word spoils the command, so "wait 1 2" is refused, not read as "wait 1".
        if (!(in >> seconds) || (in >> extra) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxWaitSeconds) {
            c.kind = TextCommand::Kind::Malformed;
            c.error = "wait: expected a number of seconds from 0 to 86400, such as \"wait 1.5\"";
        } else {
            // Parts of a frame round up: "wait 0.01" is 0.6 of a frame and runs one, "wait 1.5"
            // runs 90, "wait 0" none.
            c.kind = TextCommand::Kind::Wait;
            // Whole frames of 1/60 s; the small margin keeps "wait 1" at exactly 60 frames.
            c.frames = static_cast<std::int64_t>(std::ceil(seconds / FramePacer::kFrameSeconds - 1e-6));
            if (c.frames < 0) c.frames = 0;
        }
    } else if (w == "answer") {
        std::int64_t n = 0;
        // The number must use up the whole rest, so "1x" fails, as does one too large for 64 bits.
        // "-1" is read here and refused when it is played.
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) {
            c.kind = TextCommand::Kind::Malformed;
            c.error = "answer: expected the number of an answer, such as \"answer 1\"";
        } else {
            c.kind = TextCommand::Kind::Answer;
            c.answer = n;
        }
    } else {
        c.kind = TextCommand::Kind::Unknown;
    }
    // Checked once for the four button commands, after the kind is known. Quit, state and help are
    // left out: "quit now" still quits.
    const bool takesNothing = c.kind == TextCommand::Kind::Tap || c.kind == TextCommand::Kind::Feed ||
                              c.kind == TextCommand::Kind::Speaker || c.kind == TextCommand::Kind::Close;
    if (takesNothing && !rest.empty()) {
        c.kind = TextCommand::Kind::Malformed;
        c.error = w + ": takes nothing after it";
    }
    return c;
}

}  // namespace app
