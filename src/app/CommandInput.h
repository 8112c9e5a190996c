#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace app {

// Lines of text-mode commands, read on a thread of their own so the game keeps its frames going while a
// player thinks. Either every line of a script, or the lines of a stream as they are typed.
//
// A line is at most kMaxLineBytes long: a longer one is cut there and the rest of it, up to its end, is
// dropped unread into memory, so no input (a pasted file, a stream without line ends) can grow the game's
// memory; LastLineTooLong() tells the front-end to refuse it. The reader also stops reading ahead once
// kMaxQueuedLines are waiting, so a flood piped in waits in the pipe, not in the game.
class CommandInput {
public:
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxQueuedLines = 1024;

    static std::unique_ptr<CommandInput> FromStream(std::istream& in);
    // Reads a stream it owns (a script file) the same way.
    static std::unique_ptr<CommandInput> FromOwnedStream(std::unique_ptr<std::istream> in);
    static std::unique_ptr<CommandInput> FromLines(std::deque<std::string> lines);
    ~CommandInput();
    CommandInput(const CommandInput&) = delete;
    CommandInput& operator=(const CommandInput&) = delete;

    // The next line if one has arrived, without waiting.
    std::optional<std::string> TryNext();
    // Waits for the next line; none once the input has ended.
    std::optional<std::string> WaitNext();
    bool Ended();
    // Whether the line TryNext or WaitNext answered last was longer than kMaxLineBytes (and so was cut).
    bool LastLineTooLong() const { return lastTooLong_; }

private:
    struct Line {
        std::string text;
        bool tooLong = false;
    };
    // Shared with the reader, which may outlive this object while it waits on a terminal.
    struct Lines {
        std::mutex mutex;
        std::condition_variable arrived;
        std::condition_variable taken;
        std::deque<Line> lines;
        bool ended = false;
        bool abandoned = false;  // the input object is gone; the reader drops what it reads
        std::unique_ptr<std::istream> owned;
    };
    CommandInput() = default;
    void StartReader(std::istream& in);
    std::optional<std::string> Take();
    static void Read(const std::shared_ptr<Lines>& shared, std::istream& in);

    std::shared_ptr<Lines> shared_ = std::make_shared<Lines>();
    std::thread reader_;
    bool lastTooLong_ = false;
};

}  // namespace app
