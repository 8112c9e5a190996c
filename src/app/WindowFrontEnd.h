#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace app {

// How the window is asked to run.
struct WindowRun {
    // Commands to run as a player would (text mode's commands; tap, feed, answer N and speaker click where the egg,
    // the buttons and the dialogue are drawn), plus the window's own: click X Y, drag X1 Y1 X2 Y2, wheel N, key NAME,
    // resize W H, layout, screenshot FILE. None: the player plays.
    std::optional<std::deque<std::string>> script;
    bool fast = false;                          // frames as fast as they can be drawn (scripts, tests)
    std::optional<std::string> screenshotFile;  // write the frame at `after` seconds of game time, then quit
    std::optional<double> after;
    float musicVolume = 1.0f, effectsVolume = 1.0f;
};

// The window: draws the scene through the main camera and the HUD over it, plays the game's sounds, and
// turns the mouse and fingers into presses of the HUD's buttons and into the engine's input. Escape or
// closing the window quits; F11 toggles full screen; F12 saves a PNG screenshot into the data folder; M
// mutes and unmutes. The game's time stops while the window is minimised or hidden.
class WindowFrontEnd {
public:
    // None when there is no display to open a window on (or this build has no window support); `why` then
    // says what was missing.
    static std::unique_ptr<WindowFrontEnd> Open(int width, int height, std::string& why);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Runs frames until the player (or the script) quits; the process exit code: 1 when the game hit a fatal
    // error (which the caller tells the player), 2 when a screenshot could not be written.
    int Run(WindowRun run = {});

    struct Impl;

private:
    explicit WindowFrontEnd(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
