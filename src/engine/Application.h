#pragma once
#include <string>

namespace engine {

// Facts about the running application that the game asks the platform for.
class Application {
public:
    // The application version text, the build's project version ("1.0").
    static std::string Version();
    // The writable folder kept across runs. Set by the front-end at start; created when missing, and a
    // folder that cannot be created throws (std::filesystem::filesystem_error) rather than losing every save.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // The read-only folder of files shipped with the game (the packaged database files).
    static const std::string& PackagedFilesPath();
    static void SetPackagedFilesPath(const std::string& path);
    // A short platform name ("Linux").
    static std::string Platform();
    // The default data folder: $XDG_DATA_HOME/hatchlingyard, else ~/.local/share/hatchlingyard.
    static std::string DefaultDataPath();
    // Tests and a second Version() caller can pretend to be another release.
    static void SetVersionOverride(const std::string& version);
};

}  // namespace engine
