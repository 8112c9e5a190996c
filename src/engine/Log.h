#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log: every line goes to stderr and to "hatchlingyard.log" in the persistent data folder.
// Thread-safe; the HTTP worker writes its console lines here too.
class Log {
public:
    static void Info(std::string_view message);
    static void Warn(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // The file and the sinks only: for a line the front-end is about to show the player in its own words.
    static void WriteQuietly(LogLevel level, std::string_view message);

    // Sinks see every line after it is written; tests record lines through them. Returns an id for RemoveSink.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Opens (appending) the log file in `folder`; until then lines go to stderr only.
    static void OpenFile(const std::string& folder);
    static void CloseFile();
    // Front-ends that own the terminal (text mode) can quiet stderr; the file and sinks still get everything.
    static void SetStderrEnabled(bool enabled);

private:
    static void Emit(LogLevel level, std::string_view message, bool console);
};

}  // namespace engine
