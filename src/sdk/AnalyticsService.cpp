/*
 * Records analytics events in memory and passes each accepted one on to the event trace. The
 * LogEvent overloads all lead to Record, which stamps the event with the engine's current time,
 * checks the collection switch and stores a copy. One mutex guards the switch, the time-out and
 * the list.
 */
#include "sdk/AnalyticsService.h"

#include <mutex>

#include "engine/ProcessState.h"
#include "engine/Time.h"

namespace sdk {
namespace {

// The real service's own default session time-out.
constexpr std::chrono::milliseconds kDefaultSessionTimeout = std::chrono::minutes(30);

struct AnalyticsState {
    std::mutex mutex;
    bool collectionEnabled = true;
    std::chrono::milliseconds sessionTimeout = kDefaultSessionTimeout;
    std::vector<TracedEvent> logged;
};

AnalyticsState& S() {
    static AnalyticsState s;
    return s;
}

engine::ResetHook resetAnalytics([] { AnalyticsService::Reset(); }, engine::ResetPhase::Services);

// With collection off, the event reaches neither the list nor the trace. The trace is appended to
// after the lock is released, so events logged at the same moment from two threads may stand in a
// different order there.
void Record(std::string_view name, std::vector<EventParameter> parameters) {
    TracedEvent event{std::string(AnalyticsService::kTraceService), std::string(name), std::move(parameters), {}, {},
                      engine::Time::time};
    {
        std::lock_guard lock(S().mutex);
        if (!S().collectionEnabled) return;
        S().logged.push_back(event);
    }
    EventTrace::Append(event);
}

}  // namespace

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(S().mutex);
    S().collectionEnabled = enabled;
}

bool AnalyticsService::AnalyticsCollectionEnabled() {
    std::lock_guard lock(S().mutex);
    return S().collectionEnabled;
}

// The value is stored and handed back; recording does not depend on it.
void AnalyticsService::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    std::lock_guard lock(S().mutex);
    S().sessionTimeout = timeout;
}

std::chrono::milliseconds AnalyticsService::SessionTimeoutDuration() {
    std::lock_guard lock(S().mutex);
    return S().sessionTimeout;
}

void AnalyticsService::LogEvent(std::string_view name) { Record(name, {}); }

void AnalyticsService::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    Record(name, parameters);
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                std::string_view parameterValue) {
    Record(name, {EventParameter{std::string(parameterName), std::string(parameterValue)}});
}

// Hands out a copy made under the lock, so later events do not change it.
std::vector<TracedEvent> AnalyticsService::Logged() {
    std::lock_guard lock(S().mutex);
    return S().logged;
}

// Empties this service's own list; the event trace is not touched here.
void AnalyticsService::Reset() {
    std::lock_guard lock(S().mutex);
    S().collectionEnabled = true;
    S().sessionTimeout = kDefaultSessionTimeout;
    S().logged.clear();
}

}  // namespace sdk
