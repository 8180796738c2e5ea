#include "tests/window/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/window/child_process.h"

namespace window_test {
namespace {

constexpr int first_display = 90;
constexpr int displays_to_try = 60;
constexpr int ready_fd = 3;
// Generous: a slow, busy machine may take seconds to start a server.
constexpr auto start_timeout = std::chrono::seconds(30);

// Starts Xvfb on display `number` with a screen of `size`; it writes the
// number to `ready_write` once it accepts connections, and ends at once when
// the display is taken.
pid_t start_server(int number, XvfbServer::ScreenSize size, int ready_write) {
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    pid_t pid = start_program({"Xvfb", ":" + std::to_string(number), "-nolisten", "tcp", "-screen", "0",
                               screen, "-displayfd", std::to_string(ready_fd)},
                              "", {{ready_write, ready_fd}, {quiet, STDERR_FILENO}});
    close(quiet);
    return pid;
}

// True once the server reports itself ready, false when it ended first,
// none when it did neither in time. The report is read to its newline: the
// server dies if we stop listening halfway through it.
std::optional<bool> wait_until_ready(int ready_read) {
    const auto deadline = std::chrono::steady_clock::now() + start_timeout;
    std::string report;
    while (!report.ends_with('\n')) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd readable{ready_read, POLLIN, 0};
        int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) throw std::runtime_error("cannot wait for Xvfb");
        if (ready <= 0) continue;
        char text[16];
        ssize_t got = read(ready_read, text, sizeof text);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        report.append(text, static_cast<std::size_t>(got));
    }
    return true;
}

// Closes a descriptor when dropped.
struct Descriptor {
    int fd;
    ~Descriptor() { close(fd); }
};

}  // namespace

XvfbServer::XvfbServer(ScreenSize size) {
    for (int number = first_display; number < first_display + displays_to_try; ++number) {
        int ready_pipe[2];
        if (pipe2(ready_pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        Descriptor ready_read{ready_pipe[0]};
        pid_t pid;
        {
            Descriptor ready_write{ready_pipe[1]};
            pid = start_server(number, size, ready_write.fd);
        }
        std::optional<bool> ready = wait_until_ready(ready_read.fd);
        if (ready == true) {
            pid_ = pid;
            display_ = ":" + std::to_string(number);
            return;
        }
        if (!ready) kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!ready) throw std::runtime_error("Xvfb did not start in time");
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
            throw std::runtime_error("cannot run Xvfb (apt-get install xvfb)");
        }
        // Otherwise the display was taken: try the next.
    }
    throw std::runtime_error("no free X display from :90 on");
}

XvfbServer::~XvfbServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace window_test
