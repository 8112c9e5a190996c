#pragma once
// What the fuzz targets share: a property check that stops the run with a message, and a real data folder
// with the packaged databases, for parsers that sit behind a row of the player file.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "store/DatabaseManager.h"

#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                              \
        }                                                                                              \
    } while (0)

namespace fuzz_support {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A fresh data folder (in memory where the machine has /dev/shm, so a write per input costs little) with
// the build's packaged databases, opened once for the whole run and removed at exit. The log stays quiet
// on stderr: a damaged text is logged on every input, and the fuzzer's own lines are what matter.
inline const std::string& DataFolder() {
    static const std::string folder = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                      : std::filesystem::temp_directory_path();
        std::string pattern = (base / "hy-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(false);
        engine::Application::SetPersistentDataPath(pattern);
        engine::Application::SetPackagedFilesPath(HY_PACKAGED_DIR_DEFAULT);
        DatabaseManager::sharedManager(true);
        std::atexit([] {
            DatabaseManager::OnApplicationQuit();
            std::error_code ec;
            std::filesystem::remove_all(engine::Application::PersistentDataPath(), ec);
        });
        return pattern;
    }();
    return folder;
}

}  // namespace fuzz_support
