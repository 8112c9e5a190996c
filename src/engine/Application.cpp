/*
 * Keeps the version override and the two folder paths in one state object shared by the whole
 * process. Each path is worked out at its first request and cached, unless a setter has filled it
 * before; an empty string marks one that is not yet known.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/ProcessState.h"

#ifndef HY_VERSION
#define HY_VERSION "0.0"
#endif
#ifndef HY_PACKAGED_DIR_DEFAULT
#define HY_PACKAGED_DIR_DEFAULT "packaged"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {
struct AppState {
    std::string dataPath;
    std::string packagedPath;
    std::optional<std::string> version;
};
// Built on first call, so it is ready even for code that runs during static initialisation.
AppState& State() {
    static AppState s;
    return s;
}
// Replaces the state as a whole, dropping the override and both cached paths.
ResetHook resetApp([] { State() = AppState{}; }, ResetPhase::Engine);

std::string FindPackagedFolder() {
    // A build keeps the packaged files next to the binary; an installed copy may be moved as a whole.
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    // A failed link read leaves ec set and falls through to the built-in default instead of
    // throwing.
    if (!ec) {
        auto beside = exe.parent_path() / "packaged";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return HY_PACKAGED_DIR_DEFAULT;
}
}  // namespace

std::string Application::Version() {
    auto& s = State();
    return s.version ? *s.version : std::string(HY_VERSION);
}

void Application::SetVersionOverride(const std::string& version) { State().version = version; }

const std::string& Application::PersistentDataPath() {
    auto& s = State();
    // Goes through the setter so that the default folder is created too.
    if (s.dataPath.empty()) SetPersistentDataPath(DefaultDataPath());
    return s.dataPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
    // Runs before the assignment, so a throw leaves the earlier path in place.
    fs::create_directories(path);
    State().dataPath = path;
}

const std::string& Application::PackagedFilesPath() {
    auto& s = State();
    if (s.packagedPath.empty()) s.packagedPath = FindPackagedFolder();
    return s.packagedPath;
}

void Application::SetPackagedFilesPath(const std::string& path) { State().packagedPath = path; }

std::string Application::Platform() { return "Linux"; }

std::string Application::DefaultDataPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hatchlingyard";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hatchlingyard";
    return "./hatchlingyard-data";
}

}  // namespace engine
