#pragma once
// A small HTTP/1.1 server that listens on 127.0.0.1 only: the telemetry collector and the tests that check
// what the game puts on the wire both use it. One request per connection ("Connection: close"); each
// connection is served on its own thread, so a handler that takes its time holds up nobody else.
// Header-only, so the collector (which links nothing of the game) and the test support library share it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace hytools {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;
    std::string target;    // as on the request line: path and query, still encoded
    std::string path;      // the target before "?", percent-decoded
    std::string rawQuery;  // the target after "?", still encoded
    QueryPairs query;      // rawQuery split at "&" and the first "=", names and values percent-decoded, in order
    QueryPairs headers;    // names as sent
};

struct HttpResponse {
    int status = 200;
    std::string body = "OK\n";
    std::string contentType = "text/plain; charset=utf-8";
};

inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%41" becomes "A"; with plusIsSpace, "+" becomes a space (the form-encoding rule that servers apply to
// query strings). A "%" that is not followed by two hex digits stays as it is.
inline std::string PercentDecode(std::string_view text, bool plusIsSpace = true) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

inline QueryPairs ParseQuery(std::string_view raw) {
    QueryPairs pairs;
    while (!raw.empty()) {
        auto amp = raw.find('&');
        std::string_view piece = raw.substr(0, amp);
        raw = amp == std::string_view::npos ? std::string_view{} : raw.substr(amp + 1);
        if (piece.empty()) continue;
        auto eq = piece.find('=');
        if (eq == std::string_view::npos)
            pairs.emplace_back(PercentDecode(piece), std::string{});
        else
            pairs.emplace_back(PercentDecode(piece.substr(0, eq)), PercentDecode(piece.substr(eq + 1)));
    }
    return pairs;
}

// Parses the request line and headers (everything before the blank line). Nothing when the request line is
// not "METHOD TARGET HTTP/x.y" with a target that starts with "/".
inline std::optional<HttpRequest> ParseRequestHead(std::string_view head) {
    auto lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    auto s1 = line.find(' ');
    if (s1 == std::string_view::npos || s1 == 0) return std::nullopt;
    auto s2 = line.find(' ', s1 + 1);
    if (s2 == std::string_view::npos) return std::nullopt;
    std::string_view version = line.substr(s2 + 1);
    if (version.substr(0, 5) != "HTTP/") return std::nullopt;
    HttpRequest r;
    r.method = std::string(line.substr(0, s1));
    r.target = std::string(line.substr(s1 + 1, s2 - s1 - 1));
    if (r.target.empty() || r.target[0] != '/') return std::nullopt;
    for (unsigned char c : r.target)
        if (c <= 0x20 || c >= 0x7F) return std::nullopt;
    std::string_view target = r.target;
    auto hash = target.find('#');
    target = target.substr(0, hash);
    auto q = target.find('?');
    r.path = PercentDecode(target.substr(0, q), false);
    if (q != std::string_view::npos) {
        r.rawQuery = std::string(target.substr(q + 1));
        r.query = ParseQuery(r.rawQuery);
    }
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view{} : head.substr(lineEnd + 2);
    while (!rest.empty()) {
        auto end = rest.find("\r\n");
        std::string_view h = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
        auto colon = h.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = h.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        r.headers.emplace_back(std::string(h.substr(0, colon)), std::string(value));
    }
    return r;
}

inline const char* ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

class LoopbackHttpServer {
public:
    // Runs on the connection's thread; may be called from several threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // Listens on 127.0.0.1:port (0 picks a free port). Throws std::runtime_error when it cannot.
    explicit LoopbackHttpServer(Handler handler, std::uint16_t port = 0) : handler_(std::move(handler)) {
        if (pipe(wake_) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listen_ < 0) Fail("socket");
        int one = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            Fail("cannot listen on 127.0.0.1:" + std::to_string(port));
        if (listen(listen_, 128) != 0) Fail("listen");
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackHttpServer() { Stop(); }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Stops listening, wakes connections that still wait for their request, and joins every thread. A
    // handler that is still running is waited for: one that blocks must be released first.
    void Stop() {
        std::lock_guard stopLock(stopMutex_);
        if (stopped_) return;
        stopped_ = true;
        char c = 'x';
        [[maybe_unused]] auto n = write(wake_[1], &c, 1);
        if (acceptor_.joinable()) acceptor_.join();
        std::list<Connection> conns;
        {
            std::lock_guard lock(connMutex_);
            conns.swap(conns_);
        }
        for (auto& conn : conns)
            if (conn.thread.joinable()) conn.thread.join();
        close(listen_);
        close(wake_[0]);
        close(wake_[1]);
    }

private:
    struct Connection {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    [[noreturn]] void Fail(const std::string& what) {
        std::string message = what + ": " + std::strerror(errno);
        if (listen_ >= 0) close(listen_);
        close(wake_[0]);
        close(wake_[1]);
        throw std::runtime_error(message);
    }

    void AcceptLoop() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(connMutex_);
            // Finished connections are joined here, so a long-running server keeps no dead threads.
            for (auto it = conns_.begin(); it != conns_.end();) {
                if (it->done) {
                    it->thread.join();
                    it = conns_.erase(it);
                } else {
                    ++it;
                }
            }
            auto& conn = conns_.emplace_back();
            conn.thread = std::thread([this, fd, &conn] {
                Serve(fd);
                close(fd);
                conn.done = true;
            });
        }
    }

    // Reads the request head; gives up on a peer that sends nothing for 10 s or more than 64 KiB.
    void Serve(int fd) {
        std::string data;
        char buf[4096];
        std::size_t headEnd = std::string::npos;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (data.size() > 64 * 1024) {
                Send(fd, HttpResponse{431, "request head too large\n"});
                return;
            }
            pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            int ready = poll(fds, 2, 10000);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0 || fds[1].revents) return;
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            data.append(buf, static_cast<std::size_t>(n));
        }
        auto request = ParseRequestHead(std::string_view(data).substr(0, headEnd));
        if (!request) {
            Send(fd, HttpResponse{400, "bad request\n"});
            return;
        }
        HttpResponse response;
        try {
            response = handler_(*request);
        } catch (const std::exception& e) {
            response = HttpResponse{500, std::string(e.what()) + "\n"};
        }
        Send(fd, response);
    }

    static void Send(int fd, const HttpResponse& r) {
        std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + ReasonPhrase(r.status) + "\r\n" +
                          "Content-Type: " + r.contentType + "\r\n" +
                          "Content-Length: " + std::to_string(r.body.size()) + "\r\n" +
                          "Connection: close\r\n\r\n" + r.body;
        std::size_t sent = 0;
        while (sent < out.size()) {
            ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    Handler handler_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::thread acceptor_;
    std::mutex connMutex_;
    std::list<Connection> conns_;
    std::mutex stopMutex_;
    bool stopped_ = false;
};

}  // namespace hytools
