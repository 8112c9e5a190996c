#pragma once
#include <string>

#include <sys/types.h>

namespace window_tests {

// An X server of our own (Xvfb, drawn by Mesa's software renderer) on a display number it picks itself,
// so window tests run headless and side by side with other test programs. DISPLAY points at it while it
// lives; the server is ended by its process id when it goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool ok() const { return pid_ > 0 && !display_.empty(); }
    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }
    // The graphics libraries a game started from a test should keep loaded (an LD_PRELOAD list).
    const std::string& graphicsPreload() const { return graphicsPreload_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string why_;
    std::string graphicsPreload_;
};

// The display shared by every test of this program (started on first use).
VirtualDisplay& SharedDisplay();

// The start of a shell command line that runs the game as the window tests do: with the graphics libraries
// kept loaded and the leak suppressions of lsan.supp added to whatever the test's own environment says, so
// a game started under the sanitizers reports only leaks of ours.
std::string GameEnvironment();

}  // namespace window_tests
