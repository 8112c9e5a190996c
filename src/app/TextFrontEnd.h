#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandInput.h"
#include "app/FramePacer.h"
#include "app/TextCommand.h"
#include "engine/GameObject.h"

namespace app {

// Text mode: reads commands, ticks frames of 1/60 s of game time, and prints what a player would notice
// (each new loading text, each panel that opens) as it happens.
//
// Commands: wait SECONDS, state, tap, feed, answer N, speaker, look DX DY, zoom D, help, quit. tap, feed,
// answer and speaker press the screen's buttons by the object ids the screen description gives, and refuse
// with one line when the button is hidden or not interactable. Every line the game narrates is printed as
// it is said. Blank lines and lines starting with '#'
// are skipped, so a script can carry notes. End of input quits like "quit".
//
// Paced (a player at a terminal), frames keep running at 60 a second while the game waits for a line and
// whatever is piped in (a due frame goes before the next command), so services answering after a real
// second are seen when a player would see them. Unpaced (--fast), frames run only inside "wait", as fast as
// they can. A line longer than CommandInput::kMaxLineBytes, or holding a control character or bytes that
// are not text, is refused with one line on the error stream and never echoed.
class TextFrontEnd {
public:
    TextFrontEnd(CommandInput& input, std::ostream& out, std::ostream& err, bool paced);
    // Paced by `pacer` (a test's own clock).
    TextFrontEnd(CommandInput& input, std::ostream& out, std::ostream& err, FramePacer pacer);

    // Runs until quit or end of input; the process exit code: 0, or 1 when the game hit a fatal error
    // (which the caller tells the player).
    int Run();

    // The window plays a script through this same reader, so a script reaches the same game in both views:
    // `afterFrame` runs after every frame (the window draws) and ends the run by answering false; `extra` is
    // offered every line text mode does not know and answers whether it took it.
    void SetWindowHooks(std::function<bool()> afterFrame, std::function<bool(const std::string&)> extra);

private:
    enum class Outcome { Continue, Quit };
    Outcome Execute(const std::string& line);
    // Too long, or not text: told on the error stream and not executed.
    bool Refused(const std::string& line);
    void Frame();
    void ReportChanges();
    // Presses the button `id` (from the screen description) for `command`; `what` names it in a refusal.
    void Press(const std::string& command, const std::string& what, engine::ObjectId id, bool shown,
               bool interactable);
    void PlayCommand(const TextCommand& command);
    bool Fatal();

    CommandInput& input_;
    std::ostream& out_;
    std::ostream& err_;
    FramePacer pacer_;
    bool paced_;
    std::string lastLoadingText_;
    std::vector<std::string> lastPanels_;
    std::function<bool()> afterFrame_;
    std::function<bool(const std::string&)> extra_;
    bool stopped_ = false;
};

}  // namespace app
