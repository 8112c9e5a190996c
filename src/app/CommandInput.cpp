/*
 * Carries command lines from a reader thread to the game through a mutex-guarded queue with two
 * conditions: one tells the game that a line or the end has come, the other tells the reader that
 * there is room or nobody left to read for. The queue is held by shared pointer, so a reader stuck
 * in a blocking read can outlive the object that started it. A fixed script fills the same queue
 * up front and needs no thread.
 */
#include "app/CommandInput.h"

#include <utility>

namespace app {

void CommandInput::Read(const std::shared_ptr<Lines>& shared, std::istream& in) {
    std::streambuf* buffer = in.rdbuf();
    Line line;
    bool any = false;  // something of a last line without a line end
    auto deliver = [&shared](Line&& done) {
        std::unique_lock lock(shared->mutex);
        // Testing abandoned here as well lets a reader held up by a full queue leave once the
        // object is destroyed.
        shared->taken.wait(lock, [&] { return shared->lines.size() < kMaxQueuedLines || shared->abandoned; });
        // Nobody takes lines any more: they are dropped, and the reader goes on until the input ends.
        if (shared->abandoned) return;
        shared->lines.push_back(std::move(done));
        shared->arrived.notify_all();
    };
    for (;;) {
        const auto c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) break;
        if (c == '\n') {
            deliver(std::exchange(line, Line{}));
            any = false;
            continue;
        }
        any = true;
        // A line of 5000 bytes keeps its first 4096 and drops 904; one of exactly 4096 is not
        // marked.
        if (line.text.size() < kMaxLineBytes) line.text.push_back(static_cast<char>(c));
        else line.tooLong = true;
    }
    // Has to come before ended is set, or WaitNext could answer none with this line still on its
    // way.
    if (any) deliver(std::move(line));
    std::lock_guard lock(shared->mutex);
    shared->ended = true;
    shared->arrived.notify_all();
}

void CommandInput::StartReader(std::istream& in) {
    // The thread owns a share of the queue but holds the stream by reference, so a stream the
    // shared state does not own must outlive the reader.
    reader_ = std::thread([shared = shared_, &in] { Read(shared, in); });
}

std::unique_ptr<CommandInput> CommandInput::FromStream(std::istream& in) {
    std::unique_ptr<CommandInput> input(new CommandInput());
    input->StartReader(in);
    return input;
}

std::unique_ptr<CommandInput> CommandInput::FromOwnedStream(std::unique_ptr<std::istream> in) {
    std::unique_ptr<CommandInput> input(new CommandInput());
    std::istream& stream = *in;
    input->shared_->owned = std::move(in);  // lives with the shared state, so as long as the reader
    input->StartReader(stream);
    return input;
}

// No thread runs here, so the queue is filled without the lock and may pass kMaxQueuedLines.
std::unique_ptr<CommandInput> CommandInput::FromLines(std::deque<std::string> lines) {
    std::unique_ptr<CommandInput> input(new CommandInput());
    for (auto& text : lines) {
        Line line{std::move(text), false};
        if (line.text.size() > kMaxLineBytes) {
            line.text.resize(kMaxLineBytes);
            line.tooLong = true;
        }
        input->shared_->lines.push_back(std::move(line));
    }
    input->shared_->ended = true;
    return input;
}

CommandInput::~CommandInput() {
    if (!reader_.joinable()) return;
    bool done;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->abandoned = true;
        shared_->taken.notify_all();
        // The reader sets ended as its last step, so when it is true the join below cannot hang on
        // input.
        done = shared_->ended;
    }
    // A reader blocked on a terminal cannot be woken; the process is ending anyway.
    if (done) reader_.join();
    else reader_.detach();
}

std::optional<std::string> CommandInput::Take() {
    // Called with the mutex held and a line waiting.
    Line line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    shared_->taken.notify_all();
    lastTooLong_ = line.tooLong;
    return std::move(line.text);
}

std::optional<std::string> CommandInput::TryNext() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    return Take();
}

std::optional<std::string> CommandInput::WaitNext() {
    std::unique_lock lock(shared_->mutex);
    // The end alone does not stop the lines: those still queued are handed out first.
    shared_->arrived.wait(lock, [this] { return !shared_->lines.empty() || shared_->ended; });
    if (shared_->lines.empty()) return std::nullopt;
    return Take();
}

// Tells "nothing more will come" from the "nothing yet" that TryNext also answers with none.
bool CommandInput::Ended() {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->lines.empty();
}

}  // namespace app
