#pragma once
#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace app {

// How the window is asked to run.
struct WindowRun {
    // Commands run by text mode's own reader and at its game times, so a script reaches the same game in
    // both views; besides text mode's commands the window knows click X Y, click ROLE (the centre of a HUD
    // box: egg, feed, answer0..2, speaker), drag X1 Y1 X2 Y2, wheel N, key NAME, resize W H, layout and
    // screenshot FILE, whose input is handled between the next frames (wait lets it play). None: the player
    // plays.
    std::unique_ptr<std::istream> script;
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
