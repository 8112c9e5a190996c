/*
 * Drives the game from lines of text. Run alternates between reading a line and running frames; a
 * line passes Refused, is parsed, and Execute either answers it directly or hands it to
 * PlayCommand, which finds the button in a fresh scene reading and gives it to Press. What changed
 * is printed by ReportChanges, by comparing the scene with what was last reported. A fatal game
 * error or a false answer from the window's hook ends the loop between steps.
 */
#include "app/TextFrontEnd.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/AdvertState.h"
#include "app/PrintableText.h"
#include "app/SceneState.h"
#include "app/TextCommand.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Narration.h"

namespace app {
namespace {

constexpr const char* kCommands =
    "wait SECONDS, state, tap, feed, answer N (0, 1, 2), speaker, look DX DY, zoom D, close, help, quit";

}  // namespace

TextFrontEnd::TextFrontEnd(CommandInput& input, std::ostream& out, std::ostream& err, bool paced)
    : TextFrontEnd(input, out, err, FramePacer(paced)) {}

// `paced_` is read from the member, since the parameter has been moved from by then; this relies
// on `pacer_` being declared before `paced_`.
TextFrontEnd::TextFrontEnd(CommandInput& input, std::ostream& out, std::ostream& err, FramePacer pacer)
    : input_(input), out_(out), err_(err), pacer_(std::move(pacer)), paced_(pacer_.paced()) {}

void TextFrontEnd::SetWindowHooks(std::function<bool()> afterFrame, std::function<bool(const std::string&)> extra) {
    afterFrame_ = std::move(afterFrame);
    extra_ = std::move(extra);
}

// The report before the loop tells what is already on show when the run starts. Only a fatal error
// gives 1; quit, end of input and a stop from the hook give 0.
int TextFrontEnd::Run() {
    ReportChanges();
    while (!Fatal()) {
        if (stopped_) return 0;
        // Paced, a frame that is due goes before any further command, so frames keep their 60 a second
        // however many lines are piped in at once.
        if (pacer_.FrameDue()) {
            Frame();
            continue;
        }
        // Paced, an empty answer means no line yet, so a frame runs instead of holding the game up
        // for input.
        std::optional<std::string> line = paced_ ? input_.TryNext() : input_.WaitNext();
        if (!line) {
            if (input_.Ended()) return 0;
            Frame();  // a player is thinking; the game goes on
            continue;
        }
        if (Refused(*line)) continue;
        // The command just executed may have caused a fatal error, so even a quit asks again
        // before answering 0.
        if (Execute(*line) == Outcome::Quit) return Fatal() ? 1 : 0;
    }
    return 1;
}

// Speaks about the line read last, so it has to be asked before the next one is read.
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
    // PrintableLine serves only as a test here: a line it would change is refused, and the command
    // reader still gets the original line.
    if (PrintableLine(plain) == plain) return false;
    err_ << "refused a line with a control character or bytes that are not text in it\n";
    return true;
}

bool TextFrontEnd::Fatal() { return engine::Engine::Instance().FatalMessage().has_value(); }

// The hook comes last, so the window draws the state this tick produced. Its false answer is only
// noted in `stopped_`, which Run and the wait loop look at before another frame.
void TextFrontEnd::Frame() {
    pacer_.WaitForNextFrame();
    engine::Engine::Instance().Tick(FramePacer::kFrameSeconds);
    ReportChanges();
    if (afterFrame_ && !afterFrame_()) stopped_ = true;
}

// Prints differences only. A loading text is told again if it went away in between, because the
// remembered text is then empty; a panel that closed and reopened between two reports is not
// noticed.
void TextFrontEnd::ReportChanges() {
    for (const std::string& said : engine::Narration::Take()) out_ << said << '\n';
    SceneView view = ReadScene();
    std::string loadingText = view.loading ? view.loading->text : std::string();
    if (loadingText != lastLoadingText_ && !loadingText.empty()) out_ << loadingText << '\n';
    lastLoadingText_ = loadingText;
    for (const auto& panel : view.panels)
        if (std::find(lastPanels_.begin(), lastPanels_.end(), panel) == lastPanels_.end())
            out_ << "Opened " << panel << '\n';
    // Moved only after the loop above, which still reads the new list.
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
            // "wait 0.5" runs 30 frames here, fewer if the game fails or the window stops the run
            // partway.
            for (std::int64_t i = 0; i < command.frames && !Fatal() && !stopped_; ++i) Frame();
            return Outcome::Continue;
        case Kind::Tap:
        case Kind::Feed:
        case Kind::Answer:
        case Kind::Speaker:
        case Kind::Look:
        case Kind::Zoom:
            PlayCommand(command);
            out_.flush();
            return Outcome::Continue;
        case Kind::Close:  // the advert's close button: app/AdvertState
            if (!PressAdvertClose()) out_ << "close: no advert is shown\n";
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
            // The hook gets the raw line, because the parsed command keeps no arguments for a word
            // it does not know. A line it declines falls through to the error below, the only way
            // to reach it.
            if (extra_ && extra_(raw)) return Outcome::Continue;
            break;
    }
    err_ << "unknown command \"" << command.word << "\"; commands: " << kCommands << '\n';
    return Outcome::Continue;
}

// Refusals are tried from the most basic on: hidden, then not interactable, then a press the
// button itself turned down. Each prints one line and leaves the game as it was.
void TextFrontEnd::Press(const std::string& command, const std::string& what, engine::ObjectId id, bool shown,
                         bool interactable) {
    if (!id || !shown) {
        out_ << command << ": " << what << " is not on show\n";
        return;
    }
    if (!interactable) {
        out_ << command << ": " << what << " is not interactable yet\n";
        return;
    }
    engine::GameObject* object = engine::Engine::Instance().Find(id);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->Click()) {
        out_ << command << ": " << what << " did not take the press\n";
        return;
    }
    // Reported at once, so the effects of a press appear under its command and not after the next
    // frame.
    ReportChanges();
}

// Camera moves need no screen and are queued before the scene is read. The button commands read
// the scene anew, so they judge the button as it is now.
void TextFrontEnd::PlayCommand(const TextCommand& c) {
    const std::string& command = c.word;
    // Played as a finger's drag or a two-finger pinch over the next frames; "wait" lets it run.
    if (c.kind == TextCommand::Kind::Look) {
        engine::Input::SimulateDrag(c.dx, c.dy);
        return;
    }
    if (c.kind == TextCommand::Kind::Zoom) {
        engine::Input::SimulatePinch(c.spread);
        return;
    }
    const SceneView view = ReadScene();
    if (command == "speaker") {
        if (!view.speaker) {
            out_ << "speaker: no one is speaking\n";
            return;
        }
        Press(command, "the speaker panel", view.speaker->background.id, view.speaker->background.shown,
              view.speaker->background.interactable);
        return;
    }
    if (!view.parenting) {
        out_ << command << ": the parenting screen is not open yet\n";
        return;
    }
    const ParentingView& p = *view.parenting;
    if (command == "tap") {
        Press(command, "the egg tap area", p.eggTap.id, p.eggTap.shown, p.eggTap.interactable);
    } else if (command == "feed") {
        Press(command, "the feed button", p.feed.id, p.feed.shown, p.feed.interactable);
    } else {
        const std::int64_t n = c.answer;
        // The parser lets any 64-bit number through, so the range is kept here, before `n` becomes
        // an index into the three answers.
        if (n < 0 || n > 2) {
            err_ << "answer: expected the button number 0, 1 or 2, such as \"answer 1\"\n";
            return;
        }
        const ButtonView& b = p.answers[static_cast<std::size_t>(n)];
        Press(command, "answer button " + std::to_string(n), b.id, b.shown, b.interactable);
    }
}

}  // namespace app
