#pragma once
#include <condition_variable>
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
class CommandInput {
public:
    static std::unique_ptr<CommandInput> FromStream(std::istream& in);
    static std::unique_ptr<CommandInput> FromLines(std::deque<std::string> lines);
    ~CommandInput();
    CommandInput(const CommandInput&) = delete;
    CommandInput& operator=(const CommandInput&) = delete;

    // The next line if one has arrived, without waiting.
    std::optional<std::string> TryNext();
    // Waits for the next line; none once the input has ended.
    std::optional<std::string> WaitNext();
    bool Ended();

private:
    // Shared with the reader, which may outlive this object while it waits on a terminal.
    struct Lines {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<std::string> lines;
        bool ended = false;
    };
    CommandInput() = default;
    std::shared_ptr<Lines> shared_ = std::make_shared<Lines>();
    std::thread reader_;
};

}  // namespace app
