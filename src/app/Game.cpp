#include "app/Game.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include <fmt/format.h>

#include "app/AdsSettings.h"
#include "app/CommandInput.h"
#include "app/Config.h"
#include "app/DataFolderLock.h"
#include "app/PrintableText.h"
#include "app/RemoteConfigSettings.h"
#include "app/TelemetrySettings.h"
#include "app/TextFrontEnd.h"
#include "app/WindowFrontEnd.h"
#include "content/MainScene.h"
#include "engine/Application.h"
#include "sdk/EventTrace.h"
#include "sdk/StandInWorker.h"
#include "services/Networking.h"
#include "store/DatabaseManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

namespace app {
namespace {

constexpr const char* kConfigName = "hatchlingyard.toml";

// One line on stderr, whatever the message quotes (a file's bytes, a statement over several lines).
void Complain(const std::string& message) {
    std::fprintf(stderr, "hatchlingyard: %s\n", OneLine(message).c_str());
    std::fflush(stderr);
}

// A script is read like typed lines (each capped in length), from a file that must be a regular one: a
// fifo or a folder would hang or fail the read.
std::unique_ptr<std::istream> OpenScript(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) return nullptr;
    return in;
}

// The services read their part of the configuration before the scene exists, so a bad setting stops the
// start before anything is written.
void ApplyConfiguration(const toml::table& root) {
    ApplyRemoteConfigSettings(root);
    ApplyTelemetrySettings(root);
    ApplyAdsSettings(root);
}

// Ends the services in the reverse order of their start: the scene (and with it every component), then the
// worker threads and files.
void Shutdown() {
    engine::Engine::Instance().Clear();
    sdk::StandInWorker::Stop();
    Networking::Shutdown();
    DatabaseManager::OnApplicationQuit();
    sdk::EventTrace::Close();
    engine::Prefs::Close();
    engine::Log::CloseFile();
}

}  // namespace

int RunGame(const Options& options) {
    // Over a file-size limit a write then fails with EFBIG, which the writer reports like a full disk,
    // instead of the process dying of a signal with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        engine::Application::SetPersistentDataPath(options.dataDir);
    } catch (const std::exception& e) {
        Complain(fmt::format("cannot use the data folder {}: {}", options.dataDir, e.what()));
        return 2;
    }
    // Taken before any file of the folder is opened, and held until the last one is closed.
    std::string busy;
    const std::optional<DataFolderLock> folderLock = DataFolderLock::Take(options.dataDir, busy);
    if (!folderLock) {
        Complain(busy);
        return 1;
    }
    engine::Log::OpenFile(engine::Application::PersistentDataPath());

    std::unique_ptr<std::istream> script;
    if (options.scriptFile) {
        script = OpenScript(*options.scriptFile);
        if (!script) {
            Complain(fmt::format("{}: script file not found", *options.scriptFile));
            return 2;
        }
    }

    GameSettings settings;
    try {
        const toml::table config = LoadConfiguration(
            (std::filesystem::path(engine::Application::PackagedFilesPath()) / kConfigName).string(),
            (std::filesystem::path(engine::Application::PersistentDataPath()) / kConfigName).string(),
            options.configFile);
        settings = ReadGameSettings(config);
        ApplyConfiguration(config);
    } catch (const ConfigError& e) {
        Complain(e.what());
        return 2;
    }

    const std::uint64_t seed = options.seed ? *options.seed : settings.seed ? *settings.seed : std::random_device{}();
    engine::Random::InitState(seed);
    engine::Log::WriteQuietly(engine::LogLevel::Info,
                              fmt::format("Hatchling Yard {} starting, seed {}", engine::Application::Version(), seed));

    std::unique_ptr<WindowFrontEnd> window;
    // A script runs in text mode, unless a screenshot of it is asked for.
    if (!options.headless && (!script || options.screenshotFile)) {
        std::string why;
        window = WindowFrontEnd::Open(settings.windowWidth, settings.windowHeight, why);
        if (!window && options.screenshotFile) {
            Complain(why + ": no screenshot can be taken");
            return 2;
        }
        if (!window) Complain(why + ": starting in text mode");
    }

    // Unpaced frames (--fast, in either front-end) outrun real seconds, so the stand-ins count their latency
    // in game time there and a fast run replays exactly; a player's real-time run keeps real seconds.
    const bool paced = !options.fast;
    sdk::StandInWorker::UseClock(paced ? sdk::StandInClock::WallClock : sdk::StandInClock::GameTime);

    int code = 0;
    try {
        content::BuildMainScene();
        // A start that already failed (a save or prefs that cannot be read) runs no frame in either front-end.
        const bool startFailed = engine::Engine::Instance().FatalMessage().has_value();
        if (startFailed) {
            code = 1;
        } else if (window) {
            WindowRun run;
            run.script = std::move(script);
            run.fast = options.fast;
            run.screenshotFile = options.screenshotFile;
            run.after = options.after;
            run.musicVolume = settings.musicVolume;
            run.effectsVolume = settings.effectsVolume;
            code = window->Run(std::move(run));
        } else {
            if (!script && isatty(STDIN_FILENO))
                std::cout << "Hatchling Yard " << engine::Application::Version()
                          << ", text mode. Type help for the commands; Ctrl-D or quit ends the game.\n";
            auto input = script ? CommandInput::FromOwnedStream(std::move(script)) : CommandInput::FromStream(std::cin);
            TextFrontEnd text(*input, std::cout, std::cerr, paced);
            code = text.Run();
        }
        // A fatal error caught inside a frame is told here, once, whichever front-end was running.
        if (const auto& fatal = engine::Engine::Instance().FatalMessage()) {
            Complain(fmt::format("cannot go on: {}", *fatal));
            code = 1;
        }
    } catch (const std::exception& e) {
        Complain(fmt::format("cannot go on: {}", e.what()));
        code = 1;
    }
    window.reset();
    try {
        Shutdown();
    } catch (const std::exception& e) {
        // Closing is the last write: one that fails is a save that may be lost, not a clean exit.
        Complain(fmt::format("cannot go on: {}", e.what()));
        code = 1;
    }
    return code;
}

}  // namespace app
