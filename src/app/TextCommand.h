#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// One line of text mode read into a command, before anything runs: the text front-end executes what this
// answers, and the line reader stays a pure function that a fuzzer can try on any bytes.
struct TextCommand {
    enum class Kind {
        Skip,       // blank, or a note starting with '#'
        Quit,       // "quit" or "exit"
        State,
        Wait,       // `frames` whole frames of 1/60 s
        Tap,
        Feed,
        Answer,     // `answer` as typed; whether such a button is on show is the game's to say
        Help,
        Close,      // the shown advert's close button
        Speaker,    // tap the speaker panel to close it
        Look,       // a drag of `dx`, `dy` pixels
        Zoom,       // a pinch of `spread` pixels (apart: nearer)
        Unknown,    // `word` is not a command
        Malformed,  // a command whose argument cannot be read; `error` says what was expected
    };
    Kind kind = Kind::Skip;
    std::string word;  // the command word as typed
    std::int64_t frames = 0;
    std::int64_t answer = 0;
    float dx = 0, dy = 0, spread = 0;
    std::string error;
};

// Longer than any wait a player would ask for, short enough that a typo cannot hang a script for days.
constexpr double kMaxWaitSeconds = 24 * 3600;

TextCommand ParseTextCommand(std::string_view line);

}  // namespace app
