#pragma once
// Runs the real executable as a player or a script would, in text mode (no display), and keeps what it
// said and how it ended.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace app_test {

struct GameRun {
    int code = -1;       // exit code; -1 when it did not exit normally
    int signal = 0;      // the signal that ended it, if one did
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `args` are passed through the shell as written (quote paths); `input` goes to standard input; `prefix`
// runs before the game in the same shell (such as "ulimit -f 64;").
inline GameRun RunGameProcess(const std::string& scratch, const std::string& args, const std::string& input,
                              const std::string& prefix = "") {
    const std::string inFile = scratch + "/stdin.txt", outFile = scratch + "/stdout.txt",
                      errFile = scratch + "/stderr.txt";
    std::ofstream(inFile, std::ios::binary) << input;
    const std::string command = prefix + " env -u DISPLAY -u WAYLAND_DISPLAY '" HY_EXE_PATH "' " + args + " <'" +
                                inFile + "' >'" + outFile + "' 2>'" + errFile + "'; echo $? >'" + scratch +
                                "/status.txt'";
    const int status = std::system(command.c_str());
    GameRun run;
    run.out = Slurp(outFile);
    run.err = Slurp(errFile);
    if (WIFEXITED(status)) {
        const int shellCode = std::atoi(Slurp(scratch + "/status.txt").c_str());
        // The shell reports a death by signal N as 128 + N.
        if (shellCode > 128) run.signal = shellCode - 128;
        else run.code = shellCode;
    }
    return run;
}

}  // namespace app_test
