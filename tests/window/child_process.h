#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace window_test {

// Starts a program that is killed when this process ends, however it ends,
// so that no server or window outlives a test. Each (ours, theirs) pair of
// `descriptors` gives the program our descriptor under its number; a
// `display` that is not empty becomes its DISPLAY.
pid_t start_program(const std::vector<std::string>& argv, const std::string& display,
                    const std::vector<std::pair<int, int>>& descriptors = {});

// A program on a display of our own, its standard output read line by line
// through a pipe. Killed and reaped when dropped.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& display);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The next line of output without its newline; none when nothing came in
    // time or the output ended.
    std::optional<std::string> read_line(std::chrono::milliseconds timeout);
    // The wait status once the program has ended; none if it still runs then.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
    std::optional<int> status_;
};

// Runs a program on `display` to its end and returns its wait status.
int run_to_end(const std::vector<std::string>& argv, const std::string& display);

}  // namespace window_test
