/*
 * Sends each log line to stderr, an open log file and the registered sinks. The public write
 * functions all meet in Emit, which holds one mutex for the whole call, so lines from different
 * threads come out one after another, and a second one just while it touches the shared state.
 * Code that needs both takes running before mutex; the opposite order could deadlock.
 */
#include "engine/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/ProcessState.h"

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool toStderr = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
    // Held while sinks run, so RemoveSink returns only once no call into the removed sink is under way (a
    // test's sink captures its locals by reference). Recursive: a sink may log again on its own thread.
    std::recursive_mutex running;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}
// Sinks stay registered through a reset, and the id counter goes on.
ResetHook resetLog([] {
    Log::CloseFile();
    Log::SetStderrEnabled(true);
}, ResetPhase::Engine);
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warn(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) { Emit(level, message, true); }
void Log::WriteQuietly(LogLevel level, std::string_view message) { Emit(level, message, false); }

void Log::Emit(LogLevel level, std::string_view message, bool console) {
    // A string_view need not end in a null character, which the %s below relies on, and sinks take
    // a std::string.
    std::string line(message);
    auto& s = State();
    std::lock_guard running(s.running);
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (console && s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
        if (s.file) {
            auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
            std::tm tm{};
            // Fills the local tm rather than a shared buffer, and gives UTC, which the Z in the
            // stamp states.
            gmtime_r(&now, &tm);
            char stamp[32];
            std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
            std::fprintf(s.file, "%s %s %s\n", stamp, LevelName(level), line.c_str());
            // Flushing each line keeps it out of the stdio buffer, where it would be lost if the
            // process crashed.
            std::fflush(s.file);
        }
        // The loop below walks this copy, so a sink may add or remove sinks without upsetting the
        // iteration.
        sinks = s.sinks;
    }
    // Sinks run outside the lock so one may log again without deadlocking.
    for (auto& [id, sink] : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so removing an old id again cannot hit a newer sink.
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard running(s.running);
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::OpenFile(const std::string& folder) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // If the open fails, file is null and Emit skips the file part, while stderr and sinks go on.
    s.file = std::fopen((folder + "/hatchlingyard.log").c_str(), "a");
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Clearing the pointer stops Emit from writing to a closed file and makes a second close
    // harmless.
    s.file = nullptr;
}

void Log::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

}  // namespace engine
