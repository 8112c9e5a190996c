#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/EventTrace.h"

namespace sdk {

// The analytics service as the game calls it. The stand-in records every event it is given and appends it
// to the event trace; delivery is fire-and-forget, as on a phone.
class AnalyticsService {
public:
    // Predefined event and parameter names of the service.
    static constexpr std::string_view kEventAppOpen = "app_open";
    static constexpr std::string_view kEventLevelEnd = "level_end";
    static constexpr std::string_view kEventLogin = "login";
    static constexpr std::string_view kParameterLevelName = "level_name";
    static constexpr std::string_view kParameterSuccess = "success";
    static constexpr std::string_view kParameterItemId = "item_id";

    static constexpr std::string_view kTraceService = "analytics";

    // Collection is on until switched off; while off, events are not recorded.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();
    static void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds SessionTimeoutDuration();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);

    // What was recorded since the last reset, in order (tests, tools).
    static std::vector<TracedEvent> Logged();
    // Back to a fresh service. Also runs on a process-state reset.
    static void Reset();
};

}  // namespace sdk
