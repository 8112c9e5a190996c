#include "window/VirtualDisplay.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace window_tests {

namespace {

// Mesa's libraries are loaded by SDL and unloaded again when it quits; a leak checker that runs at exit
// then cannot name the frames of their own allocations. Kept loaded, they are named, and the leak checker's
// suppressions (tests/window/lsan.supp) can tell them from ours.
const char* const kGraphicsLibraries[] = {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libglapi.so.0",
                                          "libdbus-1.so.3"};

}  // namespace

VirtualDisplay::VirtualDisplay() {
    for (const char* library : kGraphicsLibraries) dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    // The game started by the play tests keeps them loaded the same way.
    std::string preload;
    for (const char* library : kGraphicsLibraries)
        if (dlopen(library, RTLD_NOW | RTLD_NOLOAD)) preload += std::string(preload.empty() ? "" : ":") + library;
    graphicsPreload_ = preload;
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        // -displayfd: the server picks a free display number and writes it to the pipe once it listens.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x2800x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        why_ = "cannot start Xvfb";
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 20000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1) break;
        if (c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        why_ = "Xvfb did not start (is the xvfb package installed?)";
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return;
    }
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // No sound card on a test machine: SDL's silent driver keeps the mixer's paths running.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string GameEnvironment() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const char* lsan = std::getenv("LSAN_OPTIONS");
    return "env LD_PRELOAD='" + SharedDisplay().graphicsPreload() + "' ASAN_OPTIONS='" + std::string(asan ? asan : "") +
           ":verify_asan_link_order=0' LSAN_OPTIONS='" + std::string(lsan ? lsan : "") +
           ":suppressions=" HY_TEST_SOURCE_DIR "/tests/window/lsan.supp' ";
}

VirtualDisplay& SharedDisplay() {
    static VirtualDisplay display;
    return display;
}

}  // namespace window_tests
