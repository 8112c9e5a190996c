#include "support/TempDataDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/ProcessState.h"

namespace testing_support {
namespace {

// A process-state reset points the data folder back at the player's default one. Any test process that
// links this file gets a default of its own instead, so a test that resets and then touches the store
// can never write into a real saved game.
struct IsolatedDefaultDataFolder {
    std::string path;
    IsolatedDefaultDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hy-test-home-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path = pattern;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~IsolatedDefaultDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
IsolatedDefaultDataFolder isolatedDefault;

}  // namespace

TempDataDir::TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hy-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
    engine::ProcessState::ResetAll();
    engine::Application::SetPersistentDataPath(path_);
}

TempDataDir::~TempDataDir() {
    engine::ProcessState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
