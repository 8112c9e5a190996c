/*
 * Runs the HTTP client against a local recording server and checks that every accepted request
 * ends in exactly one completion: answered, failed or cancelled. Get only queues a request and
 * returns whether it was accepted; a worker thread sends it and calls the completion, which
 * Completions stores under a lock for the test thread to wait on. Stalling the server keeps
 * requests open, which lets the tests reach the timeout, the shutdown grace and the limit on
 * waiting requests. The first two tests cover the query encoding used to build the URLs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/HttpClient.h"
#include "sdk/UrlQuery.h"
#include "support/LogCapture.h"
#include "support/RecordingHttpServer.h"

namespace {

using namespace std::chrono_literals;
using sdk::HttpClient;
using sdk::HttpResult;

// Collects completions as the worker delivers them.
class Completions {
public:
    // The callback holds a pointer to this object, so the object must outlive the client. That is
    // why the tests declare their Completions before the HttpClient.
    HttpClient::Completion Callback() {
        return [this](const HttpResult& r) {
            std::lock_guard lock(mutex_);
            results_.push_back(r);
            threads_.push_back(std::this_thread::get_id());
            changed_.notify_all();
        };
    }
    // Returns true as soon as at least count results are there, even if they came before the call,
    // and false when the timeout passes first.
    bool WaitFor(std::size_t count, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return results_.size() >= count; });
    }
    // Returns a copy, so the test can read it without the lock while the worker goes on adding
    // results.
    std::vector<HttpResult> Results() {
        std::lock_guard lock(mutex_);
        return results_;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<HttpResult> results_;
    std::vector<std::thread::id> threads_;
};

TEST(UrlQuery, EncodesEverythingThatCouldChangeTheFields) {
    struct Case {
        std::string text, wire;
    } cases[] = {
        {"Linux-6.1_x86.64~", "Linux-6.1_x86.64~"},  // unreserved characters stay readable
        {"a&b=c", "a%26b%3Dc"},
        {"#frag+plus%pct", "%23frag%2Bplus%25pct"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"line\nbreak\t\x01", "line%0Abreak%09%01"},
        {"GNU/Linux (x)?", "GNU%2FLinux%20%28x%29%3F"},
    };
    for (const auto& c : cases) EXPECT_EQ(sdk::PercentEncode(c.text), c.wire) << c.text;
}

TEST(UrlQuery, HostileValuesComeBackAsTheSameFieldsInOrder) {
    // Each value holds characters that would split or end a field if sent as they are. For example
    // id&x=1 must travel as id%26x%3D1, or the parser would see an extra field named x.
    sdk::QueryFields fields{{"udid", "id&x=1"}, {"c5", "Model#5+%20"}, {"c6", "=="}, {"c9", "\xE2\x82\xAC"}, {"e", ""}};
    auto parsed = hytools::ParseQuery(sdk::JoinQuery(fields));
    // Asserted, not expected, because the loop below indexes parsed by the size of fields.
    ASSERT_EQ(parsed.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(parsed[i], fields[i]);
}

TEST(HttpClient, GetReachesTheServerAndCompletesOnTheWorker) {
    testing_support::RecordingHttpServer server;
    Completions done;
    {
        HttpClient client;
        ASSERT_TRUE(client.Get(server.BaseUrl() + "folder/table?udid=abc&x=%26", done.Callback()));
        ASSERT_TRUE(done.WaitFor(1));
    }
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The target arrives exactly as given: %26 is neither decoded nor encoded a second time.
    EXPECT_EQ(requests[0].target, "/folder/table?udid=abc&x=%26");
    auto results = done.Results();
    EXPECT_EQ(results[0].outcome, HttpResult::Outcome::Completed);
    EXPECT_EQ(results[0].statusCode, 200);
    EXPECT_NE(done.Threads()[0], std::this_thread::get_id());
}

TEST(HttpClient, FailuresCarryAMessageAndAStatusName) {
    testing_support::RecordingHttpServer erroring;
    erroring.AnswerWith(500);
    testing_support::RefusingPort down;
    // A status code of 0 means that no HTTP answer was received; an error answer from the server
    // keeps its own code, here 500. The unsupported scheme is still accepted by Get and fails
    // through the completion like the others.
    struct Case {
        std::string url, status;
        long code;
    } cases[] = {
        {erroring.BaseUrl() + "t?a=1", "ProtocolError", 500},
        {down.BaseUrl() + "t?a=1", "ConnectFailure", 0},
        {"ftp://127.0.0.1/file", "UnsupportedUrl", 0},
    };
    for (const auto& c : cases) {
        Completions done;
        HttpClient client;
        ASSERT_TRUE(client.Get(c.url, done.Callback()));
        ASSERT_TRUE(done.WaitFor(1)) << c.url;
        auto r = done.Results()[0];
        EXPECT_EQ(r.outcome, HttpResult::Outcome::Failed) << c.url;
        EXPECT_EQ(r.errorStatus, c.status) << c.url;
        EXPECT_EQ(r.statusCode, c.code) << c.url;
        EXPECT_FALSE(r.errorMessage.empty()) << c.url;
    }
}

TEST(HttpClient, AServerThatNeverAnswersTimesOut) {
    testing_support::RecordingHttpServer server;
    server.Stall();
    Completions done;
    sdk::HttpClientOptions options;
    // Far below the 10 s that WaitFor allows, so the test ends through the client's own timeout.
    options.totalTimeout = 200ms;
    HttpClient client(options);
    ASSERT_TRUE(client.Get(server.BaseUrl() + "slow", done.Callback()));
    ASSERT_TRUE(done.WaitFor(1));
    EXPECT_EQ(done.Results()[0].outcome, HttpResult::Outcome::Failed);
    EXPECT_EQ(done.Results()[0].errorStatus, "Timeout");
    server.Release();
}

TEST(HttpClient, GetReturnsWhileTheServerStallsAndShutdownCutsTheRequest) {
    testing_support::RecordingHttpServer server;
    server.Stall();
    Completions done;
    sdk::HttpClientOptions options;
    options.totalTimeout = 60s;  // only the grace period can end this request
    options.shutdownGrace = 100ms;
    HttpClient client(options);

    ASSERT_TRUE(client.Get(server.BaseUrl() + "stalled", done.Callback()));
    // The call above has returned while the server holds the request unanswered.
    ASSERT_TRUE(server.WaitForStalled(1));
    EXPECT_TRUE(done.Results().empty());
    // A request that is already running still counts as waiting until it is answered.
    EXPECT_EQ(client.Waiting(), 1u);

    client.Shutdown();
    // Read without WaitFor: the cancelled request must have had its completion by the time
    // Shutdown returns.
    auto results = done.Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, HttpResult::Outcome::Cancelled);
    // After shutdown a request is refused at once, so its completion is not to be expected.
    EXPECT_FALSE(client.Get(server.BaseUrl() + "late", done.Callback()));
    server.Release();
}

TEST(HttpClient, ShutdownLetsQuickRequestsFinishWithinTheGrace) {
    testing_support::RecordingHttpServer server;
    Completions done;
    sdk::HttpClientOptions options;
    options.shutdownGrace = 30s;  // generous: shutdown returns as soon as the last one is answered
    HttpClient client(options);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(client.Get(server.BaseUrl() + "t?i=" + std::to_string(i), done.Callback()));
    // Called while requests may still be queued. They count as work to finish within the grace,
    // not just the ones already running.
    client.Shutdown();
    auto results = done.Results();
    ASSERT_EQ(results.size(), 10u);
    for (const auto& r : results) EXPECT_EQ(r.outcome, HttpResult::Outcome::Completed);
    EXPECT_EQ(server.Requests().size(), 10u);
}

TEST(HttpClient, QueuedRequestsStartAsSoonAsARunningOneEnds) {
    testing_support::RecordingHttpServer server;
    Completions done;
    sdk::HttpClientOptions options;
    // One at a time, so every request but the first has to wait for the one before it to end.
    options.maxRunning = 1;
    HttpClient client(options);
    constexpr std::size_t kRequests = 20;
    for (std::size_t i = 0; i < kRequests; ++i)
        ASSERT_TRUE(client.Get(server.BaseUrl() + "t?i=" + std::to_string(i), done.Callback()));
    // A worker that idled until its poll timed out between requests would need 19 s or more for these.
    EXPECT_TRUE(done.WaitFor(kRequests, 8s)) << done.Results().size() << " of " << kRequests << " answered";
}

TEST(HttpClient, ReportsBeyondTheBoundAreDroppedWithOneLineEach) {
    testing_support::RecordingHttpServer server;
    server.Stall();
    testing_support::LogCapture log;
    Completions done;
    sdk::HttpClientOptions options;
    // The bound takes in the running requests too: with 2 running and a limit of 8, the client
    // accepts 8 in all, not 10.
    options.maxWaiting = 8;
    options.maxRunning = 2;
    options.shutdownGrace = 50ms;
    // Long enough that no stalled request times out during the flood. A timeout would free a place
    // and let more than 8 in.
    options.totalTimeout = 60s;
    HttpClient client(options);

    int accepted = 0;
    for (int i = 0; i < 10000; ++i)
        if (client.Get(server.BaseUrl() + "flood?i=" + std::to_string(i), done.Callback())) ++accepted;
    EXPECT_EQ(accepted, 8);
    EXPECT_EQ(client.Waiting(), 8u);
    auto lines = log.Lines();
    // One line for each refused call, 9992 in all; the first is used to check the wording.
    ASSERT_EQ(lines.size(), 10000u - 8u);
    // The address is logged only up to the query, so the reader can tell which report was dropped
    // without seeing its fields.
    EXPECT_NE(lines[0].find("dropped GET " + server.BaseUrl() + "flood"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("i="), std::string::npos) << "a log line must not carry the report's data";

    client.Shutdown();
    EXPECT_EQ(done.Results().size(), 8u);  // every accepted request is answered, dropped ones never
    server.Release();
}

TEST(HttpClient, ACompletionThatThrowsDoesNotStopTheWorker) {
    testing_support::RecordingHttpServer server;
    testing_support::LogCapture log;
    Completions done;
    HttpClient client;
    // The exception is thrown on the worker thread, where it would end the whole process if
    // nothing caught it.
    ASSERT_TRUE(client.Get(server.BaseUrl() + "a", [](const HttpResult&) { throw std::runtime_error("boom"); }));
    ASSERT_TRUE(client.Get(server.BaseUrl() + "b", done.Callback()));
    // The second request goes through the same client, so its completion shows that the worker is
    // still running.
    ASSERT_TRUE(done.WaitFor(1));
    EXPECT_EQ(done.Results()[0].outcome, HttpResult::Outcome::Completed);
}

}  // namespace
