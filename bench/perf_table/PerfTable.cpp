// The one performance table: runs the benchmark programs beside it and the game itself once, and prints
// each of the game's costs next to its most direct baseline as a Markdown table (the README's performance
// section is its output).
//
//   build/bench/perf_table            medians of 5 repetitions, the game's and the baseline's interleaved
//   build/bench/perf_table --quick    one repetition, for a first look
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Measure {
    double nanoseconds = 0;
};

// One line of the printed table. The program field is both the file name run from this
// executable's own folder and the key its results are stored under, while game and baseline are
// looked up among that program's benchmarks.
struct Row {
    const char* cost;
    bool cpu;  // compare CPU time (of the whole process) instead of the time a player waits
    const char* program;
    const char* game;      // benchmark name, as a prefix
    const char* baseline;  // benchmark name, as a prefix
    const char* baselineSays;
    double goal;  // largest ratio the game aims for; 0 for none
};

// What each row compares.
const Row kRows[] = {
    {"Start-up, cold (empty data folder)", false, "bench_startup", "BM_GameStart/cold:1", "BM_DirectStart/cold:1",
     "file copies + the same SQLite reads and writes", 1.5},
    {"Start-up, warm (installed)", false, "bench_startup", "BM_GameStart/cold:0", "BM_DirectStart/cold:0",
     "the same SQLite reads and writes", 1.5},
    {"One month of play (feed, fruit, answer, bars; all its frames)", false, "bench_play_month", "BM_MonthOfPlay",
     "BM_MonthDirectWrites", "the same row writes made directly", 1.5},
    {"Frame of logic, full screen", false, "bench_play_frame", "BM_FullScreenFrame", "BM_EmptyFrame", "an empty frame", 0},
    {"Frame of logic, advert and banner up", false, "bench_advert_frame", "BM_FrameWithAdvertAndBanner", "BM_EmptyFrame",
     "an empty frame", 0},
    {"Engine frame, 1000 updating objects", false, "bench_engine_frame", "BM_FrameWith1000UpdatingObjects",
     "BM_Baseline1000IndirectCalls", "1000 indirect calls", 0},
    {"Engine frame, 1000 running sequences", false, "bench_engine_frame", "BM_FrameWith1000RunningSequences",
     "BM_Baseline1000IndirectCalls", "1000 indirect calls", 0},
    {"Telemetry report, play step", false, "bench_telemetry_report", "PlayStepBuildAndHandOver", "PlayStepBuildOnly",
     "building it alone", 0},
    {"Telemetry report, status", false, "bench_telemetry_report", "StatusBuildAndHandOver", "StatusBuildOnly",
     "building it alone", 0},
    {"Profile read by key", false, "bench_store_records", "BM_ReadProfile_Store", "BM_ReadProfile_Direct",
     "the same SELECT by hand", 0},
    {"Profile write", false, "bench_store_records", "BM_WriteProfile_Store", "BM_WriteProfile_Direct",
     "the same UPDATE by hand", 0},
    {"Window's own CPU per frame (scene walk and HUD layout, without the GL driver)", false, "bench_window_frame",
     "BM_WindowFrameCpu", "BM_EngineFrameOfTheFullScreen", "the engine's frame of the same screen", 0},
    {"CPU per frame drawn in the window, driver included (software renderer)", true, "bench_window_process", "BM_WindowFrames",
     "BM_HeadlessFrames", "the same frame of logic headless", 0},
};

// Resolves the running executable through /proc, so the benchmark programs are found whatever the
// working directory is; if the link cannot be resolved, the folder part of argv[0] is used
// instead.
std::string Here(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    return (ec ? fs::path(argv0) : self).parent_path().string();
}

// A file that cannot be opened comes back as an empty string, which ReadRuns turns into an empty
// map, so the rows that need it print as not found.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RunFigures {
    double real = 0, cpu = 0;  // ns per iteration, then per counted unit
    double peakMb = 0;
};

// Google Benchmark's JSON has one key per line; the name, times, unit and our counters are all we read.
// A benchmark that counts several months or frames in one iteration says how many in its "months" or
// "frames" counter, and the table shows one of them.
std::map<std::string, RunFigures> ReadRuns(const std::string& json, bool medians) {
    // Keyed by benchmark name, without the "_median" ending when medians are read; a name seen
    // twice keeps its later figures.
    std::map<std::string, RunFigures> runs;
    std::istringstream in(json);
    std::string name;
    RunFigures current;
    double per = 1;
    // Takes the text after the first colon and strips the trailing comma, the spaces and the
    // quotes. Cutting at the first colon keeps colons inside the value: "name":
    // "BM_GameStart/cold:1", gives BM_GameStart/cold:1.
    const auto value = [](const std::string& line) {
        const auto colon = line.find(':');
        std::string v = line.substr(colon + 1);
        while (!v.empty() && (v.back() == ',' || v.back() == ' ')) v.pop_back();
        while (!v.empty() && v.front() == ' ') v.erase(0, 1);
        if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
        return v;
    };
    // Stores the benchmark gathered so far. Its end shows only when the next name arrives, so this
    // runs before each new name and once more after the last line; the empty name guards the very
    // first call.
    const auto finish = [&] {
        if (name.empty()) return;
        std::string key = name;
        if (medians) {
            // With repetitions, only the median entries are kept and the other aggregates are
            // dropped. The ending is 7 characters long, so BM_EmptyFrame_median is stored as
            // BM_EmptyFrame, the name the table asks for.
            if (key.size() <= 7 || !key.ends_with("_median")) return;
            key = key.substr(0, key.size() - 7);
        }
        // Divided here and not when the times are read, because the counter comes after them in an
        // entry. An iteration of 60 ms that counts 12 months is stored as 5 ms.
        current.real /= per;
        current.cpu /= per;
        runs[key] = current;
    };
    double scale = 1;
    // The quote in front of each key is part of the search, so "run_name" is not taken for "name".
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"name\":") != std::string::npos) {
            finish();
            name = value(line);
            current = RunFigures{};
            per = 1;
        } else if (line.find("\"real_time\":") != std::string::npos) {
            current.real = std::stod(value(line));
        } else if (line.find("\"cpu_time\":") != std::string::npos) {
            current.cpu = std::stod(value(line));
        } else if (line.find("\"time_unit\":") != std::string::npos) {
            const std::string unit = value(line);
            // The unit follows both times in the entry, so they are already read and can be
            // brought to nanoseconds here: 2.5 with unit "ms" becomes 2,500,000. Whatever is not
            // ns, us or ms counts as seconds.
            scale = unit == "ns" ? 1 : unit == "us" ? 1e3 : unit == "ms" ? 1e6 : 1e9;
            current.real *= scale;
            current.cpu *= scale;
        } else if (line.find("\"months\":") != std::string::npos || line.find("\"frames\":") != std::string::npos) {
            // Never below 1, so a counter of zero cannot cause a division by zero.
            per = std::max(1.0, std::stod(value(line)));
        } else if (line.find("\"peak_mb\":") != std::string::npos) {
            current.peakMb = std::stod(value(line));
        }
    }
    finish();
    return runs;
}

// Accepts the exact name or the name followed by a slash and arguments: BM_MonthOfPlay finds
// BM_MonthOfPlay/iterations:5, but BM_Month would not find BM_MonthDirect. If several match, the
// first in alphabetical order wins.
std::optional<RunFigures> Find(const std::map<std::string, RunFigures>& runs, const std::string& prefix) {
    for (const auto& [name, figures] : runs)
        if (name == prefix || name.rfind(prefix + "/", 0) == 0) return figures;
    return std::nullopt;
}

// Picks the unit by size: 2,500 prints as 2.50 µs, 640 as 640 ns.
std::string Time(double ns) {
    char text[64];
    if (ns >= 1e6) std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else if (ns >= 1e3) std::snprintf(text, sizeof text, "%.2f µs", ns / 1e3);
    else std::snprintf(text, sizeof text, "%.0f ns", ns);
    return text;
}

// The game headless, after a start and 10 s of game time: its peak resident memory in MB.
std::optional<double> HeadlessPeakMegabytes(const std::string& exe, const std::string& scratch) {
    const std::string folder = scratch + "/headless";
    fs::create_directories(folder);
    hytools::ChildProcess game({exe, {"--headless", "--fast", "--data-dir", folder}, scratch + "/headless.err", ""});
    // The reply to "state" shows that the wait before it has been worked through, so the memory is
    // read after the play and not during the start.
    if (!game.Write("wait 10\nstate\n") || !game.ReadLineStartingWith("{", 60s)) return std::nullopt;
    // Read while the game is still running, since the memory lines are gone from /proc once a
    // process has exited.
    std::ifstream status("/proc/" + std::to_string(game.Pid()) + "/status");
    std::optional<double> peak;
    // VmHWM is the peak resident size in kB: 25600 gives 25.0 MB. The number parser skips the
    // leading blanks and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024.0;
    game.Write("quit\n");
    // A game that does not end with exit code 0 gives no figure, even though its peak was already
    // read.
    if (game.WaitFor(60s) != 0) return std::nullopt;
    return peak;
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    const std::string here = Here(argv[0]);
    // The game lies one folder above the benchmarks: build/bench leads to build/hatchlingyard.
    const std::string exe = fs::path(here).parent_path() / "hatchlingyard";
    std::string scratch = (fs::temp_directory_path() / "hy-perf-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on scratch holds the real folder name.
    if (!mkdtemp(scratch.data())) return 1;

    std::map<std::string, std::map<std::string, RunFigures>> results;
    for (const Row& row : kRows) {
        // Several rows share a program. It runs once for all of them, so a row's game and baseline
        // figures come from the same run.
        if (results.count(row.program)) continue;
        std::fprintf(stderr, "running %s ...\n", row.program);
        const std::string json = scratch + "/" + row.program + ".json";
        std::vector<std::string> args{"--benchmark_out=" + json, "--benchmark_out_format=json"};
        if (!quick) {
            // Repetitions of the game's side and its baseline's interleaved at random, so a slow moment of
            // the disk or the machine weighs on both alike.
            args.push_back("--benchmark_repetitions=5");
            args.push_back("--benchmark_enable_random_interleaving=true");
            args.push_back("--benchmark_report_aggregates_only=true");
        }
        hytools::ChildProcess bench({here + "/" + row.program, args, scratch + "/" + row.program + ".err", "/dev/null"});
        bench.CloseInput();
        if (bench.Wait() != 0) {
            std::fprintf(stderr, "%s failed:\n%s\n", row.program, Slurp(scratch + "/" + row.program + ".err").c_str());
            return 1;
        }
        // A quick run has no aggregates, so its plain names are read; otherwise only the medians
        // are.
        results[row.program] = ReadRuns(Slurp(json), !quick);
    }
    std::fprintf(stderr, "running the game headless ...\n");
    const std::optional<double> headless = HeadlessPeakMegabytes(exe, scratch);

    std::printf("| Cost | Game | Baseline | Ratio | Goal |\n|---|---|---|---|---|\n");
    bool met = true;
    for (const Row& row : kRows) {
        const auto& runs = results[row.program];
        const std::optional<RunFigures> gameRun = Find(runs, row.game), baseRun = Find(runs, row.baseline);
        if (!gameRun || !baseRun) {
            // A benchmark missing on either side counts as a goal not met, even for a row without
            // a goal, and the table goes on.
            std::printf("| %s | not found | not found | | |\n", row.cost);
            met = false;
            continue;
        }
        const double game = row.cpu ? gameRun->cpu : gameRun->real;
        const double base = row.cpu ? baseRun->cpu : baseRun->real;
        const double ratio = game / base;
        std::string goal = "";
        if (row.goal > 0) {
            // The goal is cut to three characters, 1.500000 to 1.5, so a second decimal would not
            // show. A ratio equal to the goal still meets it.
            goal = (ratio <= row.goal ? "≤ " : "**missed** ≤ ") + std::to_string(row.goal).substr(0, 3);
            met = met && ratio <= row.goal;
        }
        std::printf("| %s | %s | %s (%s) | %.2f | %s |\n", row.cost, Time(game).c_str(), Time(base).c_str(),
                    row.baselineSays, ratio, goal.c_str());
    }
    if (headless) {
        std::printf("| Resident memory, headless (peak) | %.1f MB | | | %s30 MB |\n", *headless,
                    *headless < 30 ? "< " : "**missed** < ");
        met = met && *headless < 30;
    } else {
        std::printf("| Resident memory, headless (peak) | the game did not run | | | < 30 MB |\n");
        met = false;
    }
    // This figure comes from the peak_mb counter of the window benchmark; zero means none was
    // reported. The row has no goal and leaves the verdict alone.
    const auto window = Find(results["bench_window_process"], "BM_WindowFrames");
    if (window && window->peakMb > 0)
        std::printf("| Resident memory, windowed (peak, software renderer) | %.1f MB | | | |\n", window->peakMb);
    else
        std::printf("| Resident memory, windowed (peak) | the window did not run (no virtual display?) | | | |\n");
    std::printf("\n%s. Times are %s, measured in one run; the window's row compares the CPU time of the "
                "whole process, every other row the time a player waits.\n",
                met ? "Every goal met" : "Not every goal met",
                quick ? "one repetition of each benchmark"
                      : "medians of 5 repetitions of each benchmark, the game's and its baseline's interleaved");

    // The error code keeps a failed clean-up from throwing after the table is out. The exit code
    // is 0 even when goals are missed; only the printed text tells.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
