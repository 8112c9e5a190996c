#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// Records the engine log's lines while it lives, whichever thread writes them (the HTTP worker and the SDK
// stand-ins log from their own). Quiet, the default, keeps stderr still meanwhile, so floods of expected
// lines do not drown a test's output; stderr is switched back on at the end.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line so far, in the order written.
    std::vector<std::string> Lines() const;
    // Only the lines of one level.
    std::vector<std::string> Lines(engine::LogLevel level) const;

private:
    struct Recorded;
    // Shared with the sink: the log may still be running a copy of it on another thread after removal.
    std::shared_ptr<Recorded> recorded_;
    bool quiet_;
    int sink_ = 0;
};

}  // namespace testing_support
