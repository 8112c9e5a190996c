#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool fast = false;
    std::string dataDir;                 // resolved: never empty after ParseOptions
    std::optional<std::string> configFile;
    std::optional<std::string> scriptFile;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> screenshotFile;  // the window writes the frame at `after` seconds and quits
    std::optional<double> after;
};

// Either the options to run with, or an exit code with what was already printed (help, version, errors).
struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;
};

ParseResult ParseOptions(int argc, char** argv);

}  // namespace app
