#include "app/CommandInput.h"

namespace app {

std::unique_ptr<CommandInput> CommandInput::FromStream(std::istream& in) {
    std::unique_ptr<CommandInput> input(new CommandInput());
    CommandInput* self = input.get();
    self->reader_ = std::thread([self, &in] {
        std::string line;
        while (std::getline(in, line)) {
            std::lock_guard lock(self->mutex_);
            self->lines_.push_back(line);
            self->arrived_.notify_all();
        }
        std::lock_guard lock(self->mutex_);
        self->ended_ = true;
        self->arrived_.notify_all();
    });
    return input;
}

std::unique_ptr<CommandInput> CommandInput::FromLines(std::deque<std::string> lines) {
    std::unique_ptr<CommandInput> input(new CommandInput());
    input->lines_ = std::move(lines);
    input->ended_ = true;
    return input;
}

CommandInput::~CommandInput() {
    // A reader blocked on a terminal cannot be woken; the process is ending anyway.
    if (reader_.joinable()) {
        bool done;
        {
            std::lock_guard lock(mutex_);
            done = ended_;
        }
        if (done) reader_.join();
        else reader_.detach();
    }
}

std::optional<std::string> CommandInput::TryNext() {
    std::lock_guard lock(mutex_);
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

std::optional<std::string> CommandInput::WaitNext() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return !lines_.empty() || ended_; });
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

bool CommandInput::Ended() {
    std::lock_guard lock(mutex_);
    return ended_ && lines_.empty();
}

}  // namespace app
