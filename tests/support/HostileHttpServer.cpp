/*
 * Runs a small TCP server on loopback whose answers go wrong in one chosen way. One thread accepts
 * connections and starts another for each, which reads the request head, acts out the mode and
 * closes the socket. Blocking waits are cut into slices of about 100 ms so that the threads notice
 * `stopping_` soon. The counters are atomics, and `Notify` wakes tests waiting for them to change.
 */
#include "support/HostileHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {
namespace {

// Waits up to `ms` for the peer to send something or go away; false once it has closed (or on error).
bool PeerStillThere(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, ms);
    // A timeout means the peer is silent but still connected, so it counts as there.
    if (ready <= 0) return ready == 0 || errno == EINTR;
    char scratch[512];
    const ssize_t n = recv(fd, scratch, sizeof scratch, MSG_DONTWAIT);
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR));
}

}  // namespace

HostileHttpServer::HostileHttpServer(Mode mode, std::string redirectTo)
    : mode_(mode), redirectTo_(std::move(redirectTo)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("socket: " + std::string(std::strerror(errno)));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 64) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A constructor that throws gets no destructor call, so the socket has to be closed here.
        close(listener_);
        throw std::runtime_error("cannot listen on 127.0.0.1: " + std::string(std::strerror(errno)));
    }
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses `listener_` at once.
    acceptor_ = std::thread([this] { Accept(); });
}

HostileHttpServer::~HostileHttpServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    // Once the acceptor has ended no connection thread can be added, so the list taken below is
    // complete. The listener is closed only afterwards, while no thread polls it any more.
    acceptor_.join();
    close(listener_);
    std::list<std::thread> threads;
    {
        std::lock_guard lock(connectionsMutex_);
        threads.swap(connections_);
    }
    for (auto& t : threads) t.join();
}

void HostileHttpServer::Notify() {
    // Waiters test their predicate under this mutex. Taking it here keeps a wake-up from slipping
    // in between a waiter's check and its sleep, where it would be lost.
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

void HostileHttpServer::Accept() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Counted before the thread starts, so `Open` includes a connection as soon as it is
        // accepted.
        ++open_;
        std::lock_guard lock(connectionsMutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void HostileHttpServer::Serve(int fd) {
    // With a send timeout, a client that stops reading makes `send` return every 100 ms, which
    // lets the loop below check `stopping_`.
    timeval tick{0, 100 * 1000};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tick, sizeof tick);
    // The whole request first, so every mode misbehaves only after the client has said what it wants.
    std::string request;
    while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char chunk[4096];
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        request.append(chunk, static_cast<std::size_t>(n));
    }
    const bool complete = request.find("\r\n\r\n") != std::string::npos;
    if (complete) {
        ++requests_;
        Notify();
    }
    const auto send = [&](std::string_view bytes) {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE
            // could end the whole test process.
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            // A client that reads no more only holds this up until the server ends.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && !stopping_) continue;
            if (n <= 0) return false;
            sent_ += static_cast<std::uint64_t>(n);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    };

    if (complete) switch (mode_) {
            case Mode::NeverAnswers:
                while (!stopping_ && PeerStillThere(fd, 100)) {
                }
                break;
            case Mode::ByteASecond: {
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nOK\n";
                for (std::size_t at = 0; at < answer.size() && !stopping_; ++at) {
                    if (!send(answer.substr(at, 1))) break;
                    Notify();
                    bool there = true;
                    // Ten waits of 100 ms make the second, and a client that leaves is noticed
                    // within it. The 60 bytes of the answer thus take about a minute.
                    for (int tenth = 0; tenth < 10 && there && !stopping_; ++tenth) there = PeerStillThere(fd, 100);
                    if (!there) break;
                }
                break;
            }
            case Mode::Resets: {
                // Linger with no time: close sends a reset instead of an orderly end.
                linger hard{1, 0};
                setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                break;
            }
            case Mode::Answers500:
                send("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 6\r\nConnection: close\r\n\r\nbroke\n");
                break;
            case Mode::Redirects:
                send("HTTP/1.1 302 Found\r\nLocation: " + redirectTo_ +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                break;
            case Mode::EndlessBody: {
                // No Content-Length is given, so the client can't tell from the header how long
                // the body will be.
                if (!send("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n")) break;
                const std::string chunk(64 * 1024, 'x');
                while (!stopping_ && send(chunk)) Notify();
                break;
            }
        }
    close(fd);
    // Lowered after the close, so a test that sees `Open` reach 0 knows the sockets are closed.
    --open_;
    Notify();
}

}  // namespace testing_support
