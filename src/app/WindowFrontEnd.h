#pragma once
#include <memory>
#include <string>

namespace app {

// The window: draws what is on show (the loading bar and its text, the open panels, their texts, bars and
// buttons) and turns mouse clicks on a button into a press. F12 saves a screenshot into the data folder;
// Escape or closing the window quits.
class WindowFrontEnd {
public:
    // None when there is no display to open a window on (or this build has no window support); `why` then
    // says what was missing.
    static std::unique_ptr<WindowFrontEnd> Open(int width, int height, std::string& why);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Runs frames at 60 a second until the player quits; the process exit code, 1 when the game hit a fatal
    // error (which the caller tells the player).
    int Run();

private:
    struct Impl;
    explicit WindowFrontEnd(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
