// The window's own cost: five seconds of the game (300 frames, a hatched dragon on the parenting screen)
// drawn in a window on a virtual display (Xvfb, Mesa's software renderer), next to the same frames of logic
// headless. Both count the CPU time of the whole process (the renderer's threads too), per frame; the
// difference is what drawing costs. The window's peak resident memory is the "peak_mb" counter.
//
//   build/bench/bench_window_process
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/WindowFrontEnd.h"

namespace {

using namespace bench_game;
constexpr int kFrames = 300;

// An X server of our own on a display number it picks, for as long as the program runs.
class Display {
public:
    Display() {
        if (std::getenv("DISPLAY")) {
            ok_ = true;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (pid_ > 0 && poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ok_ = true;
    }
    ~Display() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ok() const { return ok_; }

private:
    pid_t pid_ = -1;
    bool ok_ = false;
};

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_WindowFrames(benchmark::State& state) {
    static Display display;
    if (!display.ok()) {
        state.SkipWithError("no virtual display (is the xvfb package installed?)");
        return;
    }
    Folder folder;
    StartAndHatch(folder.path());
    std::string why;
    std::unique_ptr<app::WindowFrontEnd> window = app::WindowFrontEnd::Open(540, 960, why);
    if (!window) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        app::WindowRun run;
        run.script = std::make_unique<std::istringstream>("wait " + std::to_string(kFrames / 60) + "\n");
        run.fast = true;
        if (window->Run(std::move(run)) != 0) state.SkipWithError("the window's run failed");
    }
    state.counters["frames"] = kFrames;
    state.counters["peak_mb"] = PeakMegabytes();
    window.reset();
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_WindowFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HeadlessFrames(benchmark::State& state) {
    Folder folder;
    StartAndHatch(folder.path());
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) Tick();
    state.counters["frames"] = kFrames;
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_HeadlessFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
