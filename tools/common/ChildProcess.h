#pragma once
// The game run as a real process, the way a player's shell runs it: for the tests of one save per game and
// for the crash trials, which kill it at random moments. Standard input is a pipe the caller writes; standard
// output is a pipe read line by line, or a file; standard error goes to a file. Without a display, so the
// game always starts in text mode. Header-only, so tools that link nothing of the game can use it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace hytools {

class ChildProcess {
public:
    struct Setup {
        std::string program;
        std::vector<std::string> args;
        std::string stderrFile = "/dev/null";
        // Empty: standard output is a pipe for ReadLine. Else the file it goes to.
        std::string stdoutFile;
    };

    explicit ChildProcess(const Setup& setup) {
        int in[2] = {-1, -1}, out[2] = {-1, -1};
        if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
        const bool pipedOut = setup.stdoutFile.empty();
        if (pipedOut && pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        if (pipedOut)
            posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, setup.stdoutFile.c_str(),
                                             O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, setup.stderrFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);

        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string_view entry(*e);
            if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=")) continue;
            env.emplace_back(entry);
        }
        std::vector<char*> envp, argv;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args{setup.program};
        args.insert(args.end(), setup.args.begin(), setup.args.end());
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        const int rc = posix_spawn(&pid_, setup.program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        if (pipedOut) close(out[1]);
        if (rc != 0) {
            close(in[1]);
            if (pipedOut) close(out[0]);
            throw std::runtime_error("cannot start " + setup.program + ": " + std::strerror(rc));
        }
        input_ = in[1];
        output_ = pipedOut ? out[0] : -1;
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // A child still running when its owner goes is killed, so no test or trial leaves a game behind.
    ~ChildProcess() {
        if (!status_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        CloseInput();
        if (output_ >= 0) close(output_);
    }

    pid_t Pid() const { return pid_; }

    // False when the child no longer reads (it has ended).
    bool Write(std::string_view text) {
        if (input_ < 0) return false;
        const auto old = signal(SIGPIPE, SIG_IGN);
        bool ok = true;
        while (!text.empty()) {
            const ssize_t n = write(input_, text.data(), text.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            text.remove_prefix(static_cast<std::size_t>(n));
        }
        signal(SIGPIPE, old);
        return ok;
    }

    // End of input: the game quits as after "quit".
    void CloseInput() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    // The next line of standard output, without its end; none at the end of output or when `timeout` runs
    // out first (a bound for a child that hangs, not a measure of speed).
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            if (output_ < 0) return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                     std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{output_, POLLIN, 0};
            const int ready = poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = read(output_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(output_);
                output_ = -1;
                continue;
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Reads standard output until a line starts with `prefix`; that line, or none.
    std::optional<std::string> ReadLineStartingWith(std::string_view prefix, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                     std::chrono::steady_clock::now());
            std::optional<std::string> line = ReadLine(std::max(left, std::chrono::milliseconds(0)));
            if (!line || line->starts_with(prefix)) return line;
        }
    }

    void Kill(int signal) {
        if (!status_) kill(pid_, signal);
    }

    // The exit code, or minus the signal that ended the child.
    int Wait() {
        if (status_) return *status_;
        int raw = 0;
        while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
        }
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1000;
        return *status_;
    }

    // Like Wait, but none when the child is still running after `timeout`.
    std::optional<int> WaitFor(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!status_) {
            int raw = 0;
            const pid_t r = waitpid(pid_, &raw, WNOHANG);
            if (r == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1000;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            usleep(2000);
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffer_;
    std::optional<int> status_;
};

}  // namespace hytools
