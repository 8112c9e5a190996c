#include "app/TextFrontEnd.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/PrintableText.h"
#include "app/SceneState.h"
#include "app/TextCommand.h"
#include "engine/Engine.h"

namespace app {
namespace {

constexpr const char* kCommands = "wait SECONDS, state, tap, feed, answer N, help, quit";

}  // namespace

TextFrontEnd::TextFrontEnd(CommandInput& input, std::ostream& out, std::ostream& err, bool paced)
    : TextFrontEnd(input, out, err, FramePacer(paced)) {}

TextFrontEnd::TextFrontEnd(CommandInput& input, std::ostream& out, std::ostream& err, FramePacer pacer)
    : input_(input), out_(out), err_(err), pacer_(std::move(pacer)), paced_(pacer_.paced()) {}

int TextFrontEnd::Run() {
    ReportChanges();
    while (!Fatal()) {
        // Paced, a frame that is due goes before any further command, so frames keep their 60 a second
        // however many lines are piped in at once.
        if (pacer_.FrameDue()) {
            Frame();
            continue;
        }
        std::optional<std::string> line = paced_ ? input_.TryNext() : input_.WaitNext();
        if (!line) {
            if (input_.Ended()) return 0;
            Frame();  // a player is thinking; the game goes on
            continue;
        }
        if (Refused(*line)) continue;
        if (Execute(*line) == Outcome::Quit) return Fatal() ? 1 : 0;
    }
    return 1;
}

bool TextFrontEnd::Refused(const std::string& line) {
    if (input_.LastLineTooLong()) {
        err_ << "refused a line longer than " << CommandInput::kMaxLineBytes << " bytes\n";
        return true;
    }
    // Nothing typed is ever echoed raw: a line with a control character or bytes that are not text in it is
    // refused before any command can quote it back. Tabs and a line end's carriage return are spacing.
    std::string plain = line;
    for (char& c : plain)
        if (c == '\t' || c == '\r') c = ' ';
    if (PrintableLine(plain) == plain) return false;
    err_ << "refused a line with a control character or bytes that are not text in it\n";
    return true;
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
    const TextCommand command = ParseTextCommand(raw);
    using Kind = TextCommand::Kind;
    switch (command.kind) {
        case Kind::Skip:
            return Outcome::Continue;
        case Kind::Quit:
            return Outcome::Quit;
        case Kind::State:
            out_ << ToJson(ReadScene()) << '\n';
            out_.flush();
            return Outcome::Continue;
        case Kind::Wait:
            for (std::int64_t i = 0; i < command.frames && !Fatal(); ++i) Frame();
            return Outcome::Continue;
        case Kind::Tap:
        case Kind::Feed:
        case Kind::Answer:
            out_ << command.word << ": not available yet\n";
            out_.flush();
            return Outcome::Continue;
        case Kind::Help:
            out_ << "Commands: " << kCommands << '\n';
            out_.flush();
            return Outcome::Continue;
        case Kind::Malformed:
            err_ << command.error << '\n';
            return Outcome::Continue;
        case Kind::Unknown:
            break;
    }
    err_ << "unknown command \"" << command.word << "\"; commands: " << kCommands << '\n';
    return Outcome::Continue;
}

}  // namespace app
