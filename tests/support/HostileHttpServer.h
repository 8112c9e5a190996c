#pragma once
// A loopback server that takes the game's requests and then misbehaves the way real servers and networks
// do, for tests that the game keeps playing through it: it never answers, answers a byte a second, resets
// the connection, answers 500, redirects, or sends a body that never ends.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class HostileHttpServer {
public:
    enum class Mode { NeverAnswers, ByteASecond, Resets, Answers500, Redirects, EndlessBody };

    // `redirectTo` is where Redirects points (a URL the client must not follow).
    explicit HostileHttpServer(Mode mode, std::string redirectTo = "http://127.0.0.1:9/trap");
    ~HostileHttpServer();
    HostileHttpServer(const HostileHttpServer&) = delete;
    HostileHttpServer& operator=(const HostileHttpServer&) = delete;

    std::uint16_t Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Requests read in full so far.
    std::size_t Requests() const { return requests_; }
    // Connections the server still has open: requests it has not finished with (or the client not closed).
    std::size_t Open() const { return open_; }
    // Bytes of responses sent so far, all connections together.
    std::uint64_t BytesSent() const { return sent_; }

    // Waits until `predicate` holds; false when `timeout` runs out first (a bound, not a measurement).
    template <typename Predicate>
    bool WaitUntil(Predicate predicate, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, predicate);
    }

private:
    void Accept();
    void Serve(int fd);
    void Notify();

    Mode mode_;
    std::string redirectTo_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> requests_{0};
    std::atomic<std::size_t> open_{0};
    std::atomic<std::uint64_t> sent_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::thread acceptor_;
    std::mutex connectionsMutex_;
    std::list<std::thread> connections_;
};

}  // namespace testing_support
