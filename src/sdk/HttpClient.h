#pragma once
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace sdk {

// How one GET ended, as its completion sees it.
struct HttpResult {
    enum class Outcome {
        Completed,  // a response arrived with a status below 400
        Failed,     // no usable response: network error, time-out, or a status of 400 or more
        Cancelled,  // still running when shutdown's grace period ran out, or never started
    };
    Outcome outcome = Outcome::Completed;
    // The HTTP status when a response arrived, else 0.
    long statusCode = 0;
    // For Failed: a readable message and a short status name ("ConnectFailure", "Timeout", "ProtocolError"...).
    std::string errorMessage;
    std::string errorStatus;
};

struct HttpClientOptions {
    std::chrono::milliseconds connectTimeout{5000};
    // Whole request, connect included; a server that answers later than this fails with "Timeout".
    std::chrono::milliseconds totalTimeout{15000};
    // Requests queued or running at once. A request beyond this is dropped with one log line.
    std::size_t maxWaiting = 64;
    // Requests on the wire at the same time; the rest wait their turn in the queue.
    std::size_t maxRunning = 4;
    // On shutdown, how long running and queued requests may still take before they are cut.
    std::chrono::milliseconds shutdownGrace{1000};
    std::string userAgent;
};

// Fire-and-forget HTTP GET over libcurl. The caller's thread only queues the request; one worker thread
// runs every transfer and calls each completion there. TLS peers and host names are always verified, and
// redirects are not followed.
class HttpClient {
public:
    // Runs on the worker thread, once per request that was accepted.
    using Completion = std::function<void(const HttpResult&)>;

    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();  // Shutdown()
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET and returns at once. False when it was dropped (the queue is full, or the client has
    // shut down); a dropped request's completion is never called.
    bool Get(std::string url, Completion done = {});

    // Stops taking requests, gives the waiting ones the grace period to finish, then cuts what is left and
    // joins the worker. Completions of cut requests see Cancelled. Safe to call more than once.
    void Shutdown();

    // Requests queued or running now.
    std::size_t Waiting() const;

    const HttpClientOptions& Options() const { return options_; }

private:
    struct Job {
        std::string url;
        Completion done;
    };
    void Run();

    HttpClientOptions options_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header so callers need no curl include
    mutable std::mutex mutex_;
    std::deque<Job> queue_;
    std::size_t running_ = 0;
    bool accepting_ = true;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    std::mutex joinMutex_;
    std::thread worker_;
};

// The URL without its query and fragment, for log lines that must not carry the report's data.
std::string UrlWithoutQuery(const std::string& url);

}  // namespace sdk
