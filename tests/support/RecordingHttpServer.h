#pragma once
// A loopback HTTP server for tests that records every request it gets and can be told to answer with
// another status or to hold requests without answering (a stalled server).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../../tools/common/LoopbackHttpServer.h"

namespace testing_support {

class RecordingHttpServer {
public:
    RecordingHttpServer();
    ~RecordingHttpServer();

    std::uint16_t Port() const { return server_->Port(); }
    std::string BaseUrl() const { return server_->BaseUrl(); }

    // Every request so far, in the order they arrived.
    std::vector<hytools::HttpRequest> Requests() const;
    // Waits until at least `count` requests have arrived; false when the time runs out first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    void AnswerWith(int status);
    // From now on requests are recorded and then held unanswered until Release() or the server's end.
    void Stall();
    // Like Stall(), but each held request is answered by itself once `delay` has passed: a slow server.
    void AnswerAfter(std::chrono::milliseconds delay);
    void Release();
    // Requests being held unanswered right now.
    std::size_t Held() const;
    // Requests being held right now; waits until at least `count` are.
    bool WaitForStalled(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    hytools::HttpResponse Handle(const hytools::HttpRequest& request);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<hytools::HttpRequest> requests_;
    int status_ = 200;
    bool stall_ = false;
    std::chrono::milliseconds delay_{0};
    bool ending_ = false;
    std::size_t held_ = 0;
    std::unique_ptr<hytools::LoopbackHttpServer> server_;
};

// A port on 127.0.0.1 that is bound but never listens, so a connection to it is refused at once: a server
// that is down. The port stays reserved while the object lives, so no other test can take it meanwhile.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::uint16_t Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace testing_support
