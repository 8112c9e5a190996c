/*
 * Records requests and answers them at once, after a delay or only when released, depending on
 * state that the test changes while the server runs. That state is guarded by one mutex, and one
 * condition variable serves both the held handlers and the waiting tests. `RefusingPort` is
 * independent of this and only occupies a port.
 */
#include "support/RecordingHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

RecordingHttpServer::RecordingHttpServer()
    : server_(std::make_unique<hytools::LoopbackHttpServer>([this](const hytools::HttpRequest& r) { return Handle(r); })) {}

RecordingHttpServer::~RecordingHttpServer() {
    {
        // Held handlers are told to finish before `Stop` is called, so none is left waiting for a
        // `Release` that won't come.
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    server_->Stop();
}

hytools::HttpResponse RecordingHttpServer::Handle(const hytools::HttpRequest& request) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    changed_.notify_all();
    if (stall_ && !ending_) {
        ++held_;
        changed_.notify_all();
        // Waiting gives up the mutex, so other requests can still be recorded and the test can
        // still call `Release`.
        auto released = [&] { return !stall_ || ending_; };
        if (delay_.count() > 0)
            changed_.wait_for(lock, delay_, released);
        else
            changed_.wait(lock, released);
        --held_;
    }
    // The status is read after the hold, so `AnswerWith` also changes the answer of requests
    // already held.
    return hytools::HttpResponse{status_, "OK\n"};
}

std::vector<hytools::HttpRequest> RecordingHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool RecordingHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void RecordingHttpServer::AnswerWith(int status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void RecordingHttpServer::Stall() {
    std::lock_guard lock(mutex_);
    stall_ = true;
    // Zero stands for no time limit; without this a delay from an earlier `AnswerAfter` would
    // still apply.
    delay_ = std::chrono::milliseconds(0);
}

void RecordingHttpServer::AnswerAfter(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    stall_ = true;
    delay_ = delay;
}

std::size_t RecordingHttpServer::Held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

void RecordingHttpServer::Release() {
    {
        std::lock_guard lock(mutex_);
        stall_ = false;
    }
    changed_.notify_all();
}

bool RecordingHttpServer::WaitForStalled(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return held_ >= count; });
}

RefusingPort::RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = 0;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("cannot reserve a loopback port");
    // Binding to port 0 lets the system choose, so the real number has to be read back.
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace testing_support
