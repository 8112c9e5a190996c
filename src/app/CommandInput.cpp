#include "app/CommandInput.h"

namespace app {

std::unique_ptr<CommandInput> CommandInput::FromStream(std::istream& in) {
    std::unique_ptr<CommandInput> input(new CommandInput());
    input->reader_ = std::thread([shared = input->shared_, &in] {
        std::string line;
        while (std::getline(in, line)) {
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(line);
            shared->arrived.notify_all();
        }
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
        shared->arrived.notify_all();
    });
    return input;
}

std::unique_ptr<CommandInput> CommandInput::FromLines(std::deque<std::string> lines) {
    std::unique_ptr<CommandInput> input(new CommandInput());
    input->shared_->lines = std::move(lines);
    input->shared_->ended = true;
    return input;
}

CommandInput::~CommandInput() {
    // A reader blocked on a terminal cannot be woken; the process is ending anyway.
    if (reader_.joinable()) {
        bool done;
        {
            std::lock_guard lock(shared_->mutex);
            done = shared_->ended;
        }
        if (done) reader_.join();
        else reader_.detach();
    }
}

std::optional<std::string> CommandInput::TryNext() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
}

std::optional<std::string> CommandInput::WaitNext() {
    std::unique_lock lock(shared_->mutex);
    shared_->arrived.wait(lock, [this] { return !shared_->lines.empty() || shared_->ended; });
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
}

bool CommandInput::Ended() {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->lines.empty();
}

}  // namespace app
