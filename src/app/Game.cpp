#include "app/Game.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include <fmt/format.h>

#include "app/AdsSettings.h"
#include "app/CommandInput.h"
#include "app/Config.h"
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

void Complain(const std::string& message) {
    std::fprintf(stderr, "hatchlingyard: %s\n", message.c_str());
    std::fflush(stderr);
}

std::optional<std::deque<std::string>> ReadScript(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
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
    try {
        engine::Application::SetPersistentDataPath(options.dataDir);
    } catch (const std::exception& e) {
        Complain(fmt::format("cannot use the data folder {}: {}", options.dataDir, e.what()));
        return 2;
    }
    engine::Log::OpenFile(engine::Application::PersistentDataPath());

    std::optional<std::deque<std::string>> script;
    if (options.scriptFile) {
        script = ReadScript(*options.scriptFile);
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
    if (!options.headless && !script) {
        std::string why;
        window = WindowFrontEnd::Open(settings.windowWidth, settings.windowHeight, why);
        if (!window) Complain(why + ": starting in text mode");
    }

    // Unpaced frames outrun real seconds, so the stand-ins count their latency in game time there and a
    // fast run replays exactly; a player's real-time run keeps real seconds.
    const bool paced = window || !options.fast;
    sdk::StandInWorker::UseClock(paced ? sdk::StandInClock::WallClock : sdk::StandInClock::GameTime);

    int code = 0;
    try {
        content::BuildMainScene();
        if (window) {
            code = window->Run();
        } else {
            if (!script && isatty(STDIN_FILENO))
                std::cout << "Hatchling Yard " << engine::Application::Version()
                          << ", text mode. Type help for the commands; Ctrl-D or quit ends the game.\n";
            auto input = script ? CommandInput::FromLines(std::move(*script)) : CommandInput::FromStream(std::cin);
            TextFrontEnd text(*input, std::cout, std::cerr, paced);
            code = text.Run();
        }
        // A fatal error caught inside a frame is told here, once, whichever front-end was running.
        if (const auto& fatal = engine::Engine::Instance().FatalMessage())
            Complain(fmt::format("cannot go on: {}", *fatal));
    } catch (const std::exception& e) {
        Complain(fmt::format("cannot go on: {}", e.what()));
        code = 1;
    }
    window.reset();
    Shutdown();
    return code;
}

}  // namespace app
