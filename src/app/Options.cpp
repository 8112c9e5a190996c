/*
 * Turns the command line into a ParseResult in two steps. CLI11 first fills the flags and a set of
 * local variables, then the code below checks them together and copies into Options just what was
 * given. Help, version and refused input print their text here and come back without options, with
 * exit code 0 for the first two and 2 for a refusal.
 */
#include "app/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/Application.h"

namespace app {

ParseResult ParseOptions(int argc, char** argv) {
    CLI::App cli{"Hatchling Yard: raise a dragon from its egg.", "hatchlingyard"};
    Options o;
    std::string dataDir, configFile, scriptFile;
    std::int64_t seed = 0;
    bool version = false;
    cli.add_flag("--headless", o.headless, "Text mode, even where there is a display");
    cli.add_option("--data-dir", dataDir, "Folder of the saved game (default $XDG_DATA_HOME/hatchlingyard)");
    cli.add_option("--config", configFile, "Configuration file (TOML) read after the packaged defaults");
    // The option is kept so that its count can be asked after the parse. A CLI11 validator answers
    // an empty string to accept and a message to refuse, so "42" passes while "-5", "1.5" and an
    // empty value are refused.
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random numbers, to replay a game")
                        ->check(CLI::Validator(
                            [](std::string& v) {
                                return v.find_first_not_of("0123456789") == std::string::npos && !v.empty()
                                           ? std::string()
                                           : "expected a whole number from 0 up, got " + v;
                            },
                            "N"));
    cli.add_option("--script", scriptFile, "Read text-mode commands from FILE instead of the terminal");
    std::string screenshot;
    double after = -1;
    cli.add_option("--screenshot", screenshot, "Window: write a PNG of the frame at --after seconds of game time, then quit");
    auto* afterOpt = cli.add_option("--after", after, "Game seconds at which --screenshot is taken (default: the script's end)")
                         ->check(CLI::Range(0.0, 86400.0));
    cli.add_flag("--fast", o.fast, "Run scripted frames without pacing them to real time");
    cli.add_flag("--version", version, "Print the version and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hatchlingyard: %s\nRun 'hatchlingyard --help' for the options.\n", e.what());
        return {std::nullopt, 2};
    }
    // Looked at after the parse, so --version beside an unknown option still ends with code 2.
    if (version) {
        std::printf("%s\n", engine::Application::Version().c_str());
        return {std::nullopt, 0};
    }
    o.dataDir = dataDir.empty() ? engine::Application::DefaultDataPath() : dataDir;
    if (!configFile.empty()) o.configFile = configFile;
    if (!scriptFile.empty()) o.scriptFile = scriptFile;
    if (!screenshot.empty()) o.screenshotFile = screenshot;
    // The count, not the value, tells whether the option was given: --after 0 is a valid request,
    // and -1 is only the unset value.
    if (afterOpt->count() > 0) {
        if (screenshot.empty()) {
            std::fprintf(stderr, "hatchlingyard: --after needs --screenshot\n");
            return {std::nullopt, 2};
        }
        o.after = after;
    }
    // Counted for the same reason: --seed 0 is a chosen seed, while an absent one leaves the
    // choice to the caller.
    if (seedOpt->count() > 0) o.seed = static_cast<std::uint64_t>(seed);
    return {o, 0};
}

}  // namespace app
