/*
 * Collects log lines through a sink that appends to a mutex-guarded list, which the readers copy
 * out under the same lock.
 */
#include "support/LogCapture.h"

#include <mutex>
#include <utility>

namespace testing_support {

struct LogCapture::Recorded {
    std::mutex mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

LogCapture::LogCapture(bool quiet) : recorded_(std::make_shared<Recorded>()), quiet_(quiet) {
    if (quiet_) engine::Log::SetStderrEnabled(false);
    // The sink holds its own reference to the list and never touches `this`, so a call still
    // running after the capture is destroyed has valid memory to write to.
    sink_ = engine::Log::AddSink([recorded = recorded_](engine::LogLevel level, const std::string& line) {
        std::lock_guard lock(recorded->mutex);
        recorded->lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sink_);
    if (quiet_) engine::Log::SetStderrEnabled(true);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(recorded_->mutex);
    std::vector<std::string> out;
    for (const auto& [level, line] : recorded_->lines) out.push_back(line);
    return out;
}

std::vector<std::string> LogCapture::Lines(engine::LogLevel level) const {
    std::lock_guard lock(recorded_->mutex);
    std::vector<std::string> out;
    // Filtering keeps the order in which the lines were logged.
    for (const auto& [lineLevel, line] : recorded_->lines)
        if (lineLevel == level) out.push_back(line);
    return out;
}

}  // namespace testing_support
