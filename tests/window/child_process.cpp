/*
 * Starts test programs as children that get SIGKILL when this process dies, with their environment
 * and descriptor numbers arranged before the fork. ChildProcess sends the child's standard output
 * through a close-on-exec pipe, keeps a partial line in `buffered_` between calls to read_line,
 * and stores the wait status once wait_exit sees the end. Its destructor kills and reaps the child
 * only when no status was stored. run_to_end instead blocks until the child ends, with its output
 * left as the test's own.
 */
#include "tests/window/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace window_test {
namespace {

using std::chrono::steady_clock;

// The pointers aim into `strings`, which must outlive them; the trailing null ends the list as
// exec requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

pid_t start_program(const std::vector<std::string>& argv, const std::string& display,
                    const std::vector<std::pair<int, int>>& descriptors) {
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a forked child.
    std::vector<std::string> env_strings;
    for (char** var = environ; *var; ++var) {
        // With a display given, any inherited DISPLAY entry is dropped and the new one added; with
        // none, DISPLAY passes through unchanged.
        if (!display.empty() && std::string_view(*var).starts_with("DISPLAY=")) continue;
        env_strings.emplace_back(*var);
    }
    if (!display.empty()) env_strings.push_back("DISPLAY=" + display);
    std::vector<std::string> arg_strings = argv;
    auto env = pointers(env_strings);
    auto args = pointers(arg_strings);
    // Taken before the fork: if the parent dies before prctl takes hold, getppid differs and the
    // child leaves at once rather than live on unwatched.
    const pid_t parent = getpid();

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + argv.at(0));
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        for (auto [ours, theirs] : descriptors) {
            // A descriptor kept under its own number has close-on-exec cleared so it survives
            // exec; dup2 makes a copy that never carries that flag.
            if (ours == theirs) {
                fcntl(ours, F_SETFD, 0);
            } else {
                dup2(ours, theirs);
            }
        }
        execvpe(args[0], args.data(), env.data());
        _exit(127);
    }
    return pid;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& display) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    try {
        // The pipe's write end becomes the child's standard output.
        pid_ = start_program(argv, display, {{pipe_ends[1], STDOUT_FILENO}});
    } catch (...) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        throw;
    }
    // Closing our write end lets read return end-of-file once the child side closes.
    close(pipe_ends[1]);
    output_ = pipe_ends[0];
}

ChildProcess::~ChildProcess() {
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(output_);
}

// Whole buffered lines go out first; otherwise it polls and reads 4096-byte chunks until the one
// deadline passes, retrying on EINTR. Text without a newline stays buffered when output ends.
std::optional<std::string> ChildProcess::read_line(std::chrono::milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    for (;;) {
        if (auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd readable{output_, POLLIN, 0};
        int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[4096];
        ssize_t got = read(output_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::optional<int> ChildProcess::wait_exit(std::chrono::milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    // Checks without blocking every 10 ms; once a status is stored, later calls return it at once.
    while (!status_) {
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        } else if (steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return status_;
}

int run_to_end(const std::vector<std::string>& argv, const std::string& display) {
    pid_t pid = start_program(argv, display);
    int status = 0;
    // Retries only on EINTR; any other waitpid error returns a status of 0.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace window_test
