/*
 * Turns each event into one line of JSON and appends it to a file that stays open between events.
 * Append formats the line before taking the lock, then opens or reopens the file if needed and
 * writes. The descriptor, its path and the warning flag are shared by all threads under one mutex,
 * and failures end in a log line rather than an error to the caller.
 */
#include "sdk/EventTrace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"

namespace sdk {
namespace {

struct TraceFile {
    std::mutex mutex;
    // -1 means closed; `path` names the open file and is compared on each append to notice a
    // changed data folder.
    int fd = -1;
    std::string path;
    bool warned = false;
};

TraceFile& File() {
    static TraceFile f;
    return f;
}

engine::ResetHook resetTrace([] {
    // Close takes the same non-recursive mutex, so it has to return before the lock below is
    // taken. Close leaves `warned` alone; only this reset allows a new warning.
    EventTrace::Close();
    std::lock_guard lock(File().mutex);
    File().warned = false;
}, engine::ResetPhase::Services);

std::string JsonNumber(double value) {
    // JSON has no way to write NaN or infinity, so they become null and the line still parses.
    if (!std::isfinite(value)) return "null";
    return fmt::format("{}", value);
}

std::string JsonValue(const EventValue& value) {
    if (auto* i = std::get_if<std::int64_t>(&value)) return fmt::format("{}", *i);
    if (auto* d = std::get_if<double>(&value)) return JsonNumber(*d);
    return JsonQuote(std::get<std::string>(value));
}

// Continues after a short write: if 60 of 100 bytes went out, the next call starts at byte 60 with
// 40 left. A signal that interrupts the call just repeats it.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Call it with the file's mutex held and with errno still set by the failed call, as the message
// is built from it.
void WarnOnce(TraceFile& f, const std::string& what) {
    if (f.warned) return;
    f.warned = true;
    engine::Log::Warn(fmt::format("event trace {}: {}", what, std::strerror(errno)));
}

}  // namespace

std::string EventTrace::FormatLine(const TracedEvent& event) {
    std::string line = "{\"service\":" + JsonQuote(event.service) + ",\"event\":" + JsonQuote(event.name) +
                       ",\"parameters\":{";
    for (std::size_t i = 0; i < event.parameters.size(); ++i) {
        // The comma goes before every parameter but the first, so an empty list gives "{}".
        if (i) line += ',';
        line += JsonQuote(event.parameters[i].name) + ":" + JsonValue(event.parameters[i].value);
    }
    line += '}';
    if (event.valueToSum) line += ",\"valueToSum\":" + JsonNumber(*event.valueToSum);
    if (event.currency) line += ",\"currency\":" + JsonQuote(*event.currency);
    line += ",\"time\":" + JsonNumber(event.gameTime) + "}";
    return line;
}

std::string EventTrace::Path() {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / kFileName).string();
}

void EventTrace::Append(const TracedEvent& event) {
    const std::string line = FormatLine(event) + "\n";
    const std::string path = Path();
    auto& f = File();
    std::lock_guard lock(f.mutex);
    // The data folder is looked up for every event, so a change of folder moves the trace at the
    // next append.
    if (f.fd >= 0 && f.path != path) {
        ::close(f.fd);
        f.fd = -1;
    }
    if (f.fd < 0) {
        // Append-only and never through a link: the trace may sit in a shared folder.
        f.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (f.fd < 0) {
            WarnOnce(f, "cannot open " + path);
            // The descriptor stays at -1, so this event is dropped and the next one tries to open
            // the file again.
            return;
        }
        f.path = path;
    }
    // A line goes out in one append (continued only after a short write), so lines never interleave.
    if (!WriteAll(f.fd, line)) WarnOnce(f, "cannot write " + path);
}

void EventTrace::Close() {
    auto& f = File();
    std::lock_guard lock(f.mutex);
    if (f.fd >= 0) ::close(f.fd);
    f.fd = -1;
    f.path.clear();
}

}  // namespace sdk
