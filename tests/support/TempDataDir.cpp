#include "support/TempDataDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/ProcessState.h"

namespace testing_support {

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
