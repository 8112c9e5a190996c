// Text-mode input read from a stream as a player types it.
#include <chrono>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "app/CommandInput.h"

namespace {

using app::CommandInput;

// A terminal the test types into: reading blocks until a line is sent or the input is closed.
class Keyboard : public std::streambuf {
public:
    void Type(const std::string& text) {
        std::lock_guard lock(mutex_);
        typed_ += text;
        changed_.notify_all();
    }
    void Close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    // True once the reader has come back for more input `n` times in all.
    bool WaitForReads(int n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return reads_ >= n; });
    }

protected:
    int_type underflow() override {
        std::unique_lock lock(mutex_);
        ++reads_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !typed_.empty() || closed_; });
        if (typed_.empty()) return traits_type::eof();
        buffer_ = std::move(typed_);
        typed_.clear();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string typed_, buffer_;
    bool closed_ = false;
    int reads_ = 0;
};

TEST(CommandInputTest, TypedLinesArriveInOrderAndTheEndOfInputEndsThem) {
    Keyboard keys;
    std::istream in(&keys);
    auto input = CommandInput::FromStream(in);
    EXPECT_FALSE(input->TryNext()) << "nothing typed yet";
    keys.Type("tap\nfeed\n");
    EXPECT_EQ(input->WaitNext(), "tap");
    EXPECT_EQ(input->WaitNext(), "feed");
    EXPECT_FALSE(input->Ended());
    keys.Close();
    EXPECT_EQ(input->WaitNext(), std::nullopt);
    EXPECT_TRUE(input->Ended());
}

TEST(CommandInputTest, AQuitWhileTheReaderWaitsForALineLeavesTheReaderSafe) {
    // The reader outlives the input it fed, so its terminal lives as long as the process, as the real one does.
    static auto* keys = new Keyboard;
    static auto* in = new std::istream(keys);
    auto input = CommandInput::FromStream(*in);
    ASSERT_TRUE(keys->WaitForReads(1));
    input.reset();  // "quit" typed while the reader waits on the terminal

    keys->Type("a line typed after quit\n");
    EXPECT_TRUE(keys->WaitForReads(2)) << "the reader stopped after the line typed after quit";
    keys->Close();
}

}  // namespace
