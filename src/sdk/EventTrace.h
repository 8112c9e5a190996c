#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/JsonQuote.h"

namespace sdk {

// A value of an analytics or social event parameter.
using EventValue = std::variant<std::int64_t, double, std::string>;

struct EventParameter {
    std::string name;
    EventValue value;
    bool operator==(const EventParameter&) const = default;
};

// One event as the stand-ins saw it.
struct TracedEvent {
    std::string service;  // "analytics" or "social"
    std::string name;
    std::vector<EventParameter> parameters;
    std::optional<double> valueToSum;
    std::optional<std::string> currency;
    double gameTime = 0.0;
};

// The developer's window on what the game reports: every event the stand-ins receive is appended as one
// JSON line to "analytics.jsonl" in the persistent data folder, in the order logged. Delivery is
// fire-and-forget: a file that cannot be written costs one warning, never the game.
class EventTrace {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    static void Append(const TracedEvent& event);

    // One line, without its newline:
    // {"service":"social","event":"Question_Start","parameters":{"Level":3},"valueToSum":1,"time":1.5}
    // ("valueToSum" and "currency" only when the event has them).
    static std::string FormatLine(const TracedEvent& event);

    // The trace file of the current data folder.
    static std::string Path();

    // Closes the file; the next event opens it again (in the data folder of that moment). Also runs on a
    // process-state reset.
    static void Close();
};

}  // namespace sdk
