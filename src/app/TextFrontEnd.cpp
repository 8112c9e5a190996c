#include "app/TextFrontEnd.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/AdvertState.h"
#include "app/SceneState.h"
#include "engine/Engine.h"

namespace app {
namespace {

constexpr const char* kCommands = "wait SECONDS, state, tap, feed, answer N, close, help, quit";
// Longer than any wait a player would ask for, short enough that a typo cannot hang a script for days.
constexpr double kMaxWaitSeconds = 24 * 3600;

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

TextFrontEnd::TextFrontEnd(CommandInput& input, std::ostream& out, std::ostream& err, bool paced)
    : input_(input), out_(out), err_(err), pacer_(paced), paced_(paced) {}

int TextFrontEnd::Run() {
    ReportChanges();
    while (!Fatal()) {
        std::optional<std::string> line = paced_ ? input_.TryNext() : input_.WaitNext();
        if (!line) {
            if (input_.Ended()) return 0;
            Frame();  // a player is thinking; the game goes on
            continue;
        }
        if (Execute(*line) == Outcome::Quit) return Fatal() ? 1 : 0;
    }
    return 1;
}

bool TextFrontEnd::Fatal() { return engine::Engine::Instance().FatalMessage().has_value(); }

void TextFrontEnd::Frame() {
    pacer_.WaitForNextFrame();
    engine::Engine::Instance().Tick(FramePacer::kFrameSeconds);
    ReportChanges();
}

void TextFrontEnd::ReportChanges() {
    SceneView view = ReadScene();
    std::string loadingText = view.loading ? view.loading->text : std::string();
    if (loadingText != lastLoadingText_ && !loadingText.empty()) out_ << loadingText << '\n';
    lastLoadingText_ = loadingText;
    for (const auto& panel : view.panels)
        if (std::find(lastPanels_.begin(), lastPanels_.end(), panel) == lastPanels_.end())
            out_ << "Opened " << panel << '\n';
    lastPanels_ = std::move(view.panels);
    out_.flush();
}

TextFrontEnd::Outcome TextFrontEnd::Execute(const std::string& raw) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return Outcome::Continue;
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string rest;
    std::getline(words, rest);
    rest = Trim(rest);

    if (command == "quit" || command == "exit") return Outcome::Quit;
    if (command == "state") {
        out_ << ToJson(ReadScene()) << '\n';
        out_.flush();
        return Outcome::Continue;
    }
    if (command == "wait") {
        double seconds = -1;
        std::istringstream in(rest);
        std::string extra;
        if (!(in >> seconds) || (in >> extra) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxWaitSeconds) {
            err_ << "wait: expected a number of seconds from 0 to 86400, such as \"wait 1.5\"\n";
            return Outcome::Continue;
        }
        // Whole frames of 1/60 s; the small margin keeps "wait 1" at exactly 60 frames.
        const auto frames = static_cast<std::int64_t>(std::ceil(seconds / FramePacer::kFrameSeconds - 1e-6));
        for (std::int64_t i = 0; i < frames && !Fatal(); ++i) Frame();
        return Outcome::Continue;
    }
    if (command == "tap" || command == "feed" || command == "answer") {
        out_ << command << ": not available yet\n";
        out_.flush();
        return Outcome::Continue;
    }
    if (command == "close") {  // the advert's close button: app/AdvertState
        if (!PressAdvertClose()) out_ << "close: no advert is shown\n";
        out_.flush();
        return Outcome::Continue;
    }
    if (command == "help") {
        out_ << "Commands: " << kCommands << '\n';
        out_.flush();
        return Outcome::Continue;
    }
    err_ << "unknown command \"" << command << "\"; commands: " << kCommands << '\n';
    return Outcome::Continue;
}

}  // namespace app
