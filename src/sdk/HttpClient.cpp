/*
 * Runs HTTP GETs on one worker thread through a libcurl multi handle. Get puts a job in the queue
 * and wakes the worker; Run moves jobs into transfers, drives them, and hands each result to its
 * completion. The queue, the running count and the stop flags are shared under `mutex_`, while the
 * list of live transfers belongs to the worker alone. Shutdown sets a deadline, after which Run
 * cancels what remains and ends.
 */
#include "sdk/HttpClient.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/Log.h"

namespace sdk {
namespace {

void GlobalInit() {
    // curl_global_init is not thread-safe; doing it once before any worker exists keeps it so.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Response bodies are not kept. Returning the full byte count matters, since libcurl treats a
// different count as a write error and aborts the transfer.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

const char* StatusName(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT: return "ConnectFailure";
        case CURLE_OPERATION_TIMEDOUT: return "Timeout";
        case CURLE_COULDNT_RESOLVE_HOST: return "NameResolutionFailure";
        case CURLE_COULDNT_RESOLVE_PROXY: return "ProxyNameResolutionFailure";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE: return "TrustFailure";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER: return "SecureChannelFailure";
        case CURLE_SEND_ERROR: return "SendFailure";
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return "ReceiveFailure";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return "UnsupportedUrl";
        case CURLE_WEIRD_SERVER_REPLY: return "ServerProtocolViolation";
        default: return "UnknownError";
    }
}

// Lives on the heap from start to end of a request, because libcurl holds pointers to `error` and
// to the object itself; it must not be moved or freed before the easy handle is cleaned up.
struct Transfer {
    CURL* easy = nullptr;
    HttpClient::Completion done;
    std::string url;
    char error[CURL_ERROR_SIZE] = {};
};

void Finish(const HttpClient::Completion& done, const HttpResult& result) {
    if (!done) return;
    // A completion that throws must not take the worker, and every later report, down with it.
    try {
        done(result);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("http: a request's completion failed: {}", e.what()));
    } catch (...) {
        engine::Log::Error("http: a request's completion failed");
    }
}

// Must run before the easy handle is cleaned up. A transport error wins over the status: a 200
// whose body stalls until the time limit is Failed with "Timeout" and keeps statusCode 200. A
// finished 404 is Failed with "ProtocolError", and a 302 counts as Completed.
HttpResult ResultOf(Transfer& t, CURLcode code) {
    HttpResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.statusCode);
    if (code != CURLE_OK) {
        r.outcome = HttpResult::Outcome::Failed;
        r.errorStatus = StatusName(code);
        // libcurl does not fill the buffer for every error, so the generic text for the code is
        // the fallback.
        r.errorMessage = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
    } else if (r.statusCode >= 400) {
        r.outcome = HttpResult::Outcome::Failed;
        r.errorStatus = "ProtocolError";
        r.errorMessage = fmt::format("The server answered with status {}", r.statusCode);
    }
    return r;
}

}  // namespace

// Cuts at whichever of the two marks comes first: "a/b?x=1#y" gives "a/b".
std::string UrlWithoutQuery(const std::string& url) {
    auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

HttpClient::HttpClient(HttpClientOptions options) : options_(std::move(options)) {
    // With a limit of 0 no request could ever be accepted or started, so both are raised to at
    // least 1.
    options_.maxRunning = std::max<std::size_t>(1, options_.maxRunning);
    options_.maxWaiting = std::max<std::size_t>(1, options_.maxWaiting);
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("http: curl_multi_init failed");
    // Started last, since Run uses the multi handle and the options at once. The options are not
    // changed after this, which lets the worker read them without the lock.
    worker_ = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
    // The worker must be joined before the multi handle it polls is freed.
    Shutdown();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::Get(std::string url, Completion done) {
    {
        std::lock_guard lock(mutex_);
        // Running requests count towards the limit too: with the defaults, 4 running and 60 queued
        // make 64, and the next one is refused.
        if (accepting_ && queue_.size() + running_ < options_.maxWaiting) {
            queue_.push_back(Job{std::move(url), std::move(done)});
            // Wakes the worker out of its poll; called under the lock so the multi handle cannot be gone.
            curl_multi_wakeup(static_cast<CURLM*>(multi_));
            return true;
        }
        if (!accepting_) return false;
    }
    // Logged after the lock is released. `url` is still intact here because it is moved only when
    // the job is accepted.
    engine::Log::Warn(fmt::format("http: {} requests already waiting; dropped GET {}", options_.maxWaiting,
                                  UrlWithoutQuery(url)));
    return false;
}

void HttpClient::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Only the first call sets the deadline, so calling again does not extend the grace
        // period.
        if (accepting_) {
            accepting_ = false;
            stopping_ = true;
            deadline_ = std::chrono::steady_clock::now() + options_.shutdownGrace;
            curl_multi_wakeup(static_cast<CURLM*>(multi_));
        }
    }
    // A completion may ask for shutdown; the worker then ends by itself and is joined by the destructor.
    if (worker_.get_id() == std::this_thread::get_id()) return;
    // Lets several threads call Shutdown: one joins, and the others then find nothing left to
    // join. `mutex_` is not held here, because the worker needs it to finish.
    std::lock_guard join(joinMutex_);
    if (worker_.joinable()) worker_.join();
}

std::size_t HttpClient::Waiting() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + running_;
}

void HttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<Transfer*> live;

    auto start = [&](Job job) {
        auto* t = new Transfer{};
        t->easy = curl_easy_init();
        t->done = std::move(job.done);
        t->url = std::move(job.url);
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // Keeps libcurl from using signals for its time-outs, which do not mix with a
        // multi-threaded process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeout.count()));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        // Loopback never goes through a proxy, whatever the environment says.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, DiscardBody);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        // Lets the loop below get from a finished easy handle back to its Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t);
        if (!options_.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, options_.userAgent.c_str());
        curl_multi_add_handle(multi, e);
        live.push_back(t);
    };
    auto end = [&](Transfer* t, const HttpResult& result) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        live.erase(std::find(live.begin(), live.end(), t));
        // Called without `mutex_`, so a completion may itself call Get or Shutdown. The request
        // still counts as running until it returns, so a Get made from inside it can be refused
        // when the client is full.
        Finish(t->done, result);
        delete t;
        std::lock_guard lock(mutex_);
        --running_;
    };

    auto cancelled = [] {
        HttpResult r;
        r.outcome = HttpResult::Outcome::Cancelled;
        return r;
    };

    for (;;) {
        std::vector<Job> toStart;
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            stopping = stopping_;
            // Once stopping, Get accepts nothing more, so an empty queue with no live transfers is
            // final.
            if (stopping && queue_.empty() && live.empty()) break;
            if (stopping && std::chrono::steady_clock::now() >= deadline_) {
                // These jobs are taken only to be cancelled; they were never added to `running_`,
                // so nothing is subtracted for them.
                toStart.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
                queue_.clear();
            } else {
                while (!queue_.empty() && running_ < options_.maxRunning) {
                    toStart.push_back(std::move(queue_.front()));
                    queue_.pop_front();
                    // Counted in the same locked step that removes the job from the queue, so
                    // Waiting never misses a job in between.
                    ++running_;
                }
                stopping = false;  // not past the deadline yet: keep working
            }
        }
        if (stopping) {
            // Grace is over: cut whatever is still on the wire or in the queue, so quit never hangs.
            while (!live.empty()) end(live.front(), cancelled());
            for (auto& job : toStart) Finish(job.done, cancelled());
            break;
        }
        for (auto& job : toStart) start(std::move(job));

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied first, because the message is no longer valid once end() removes the handle.
            CURLcode code = msg->data.result;
            end(t, ResultOf(*t, code));
        }

        int waitMs = 1000;
        bool draining = false;
        bool slotsFreed = false;
        {
            std::lock_guard lock(mutex_);
            draining = stopping_;
            slotsFreed = !queue_.empty() && running_ < options_.maxRunning;
        }
        // The completions above made room for queued requests; their wake-ups were used up when they were
        // queued, so waiting now would leave them idle until the poll times out.
        if (slotsFreed) continue;
        if (draining && live.empty()) continue;  // the top of the loop ends or starts what is queued
        if (draining) {
            auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ -
                                                                              std::chrono::steady_clock::now());
            // During shutdown the wait is short so the deadline is noticed soon: 400 ms left waits
            // at most 50, 30 ms left waits 30, and a deadline already past gives 0 instead of a
            // negative time.
            waitMs = static_cast<int>(std::clamp<long long>(rest.count(), 0, 50));
        }
        // Returns early on network activity or on a wake-up from Get or Shutdown, so `waitMs` is
        // only an upper bound.
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }
}

}  // namespace sdk
