// Measures the processor time the game takes in a real window under an Xvfb
// of its own: first while its page stays still (the prologue waiting for a
// key), then while one row changes once a second (the countdown clock of the
// command input). Prints user plus system time per second of wall time for
// the whole process, and apart for the window's thread (event loop, looks,
// drawing) and the other threads (the game's own loop above all).
//   bench_window_cpu [seconds a case, default 20]

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/child_process.h"
#include "tests/window/x11_window.h"
#include "tests/window/xvfb_server.h"

namespace {

using namespace std::chrono_literals;
using window_test::X11Connection;
using Clock = std::chrono::steady_clock;

constexpr const char* game_title = "The Zuzara Of Korvanth - Ashgrave";
constexpr double goal_percent = 0.5;
constexpr auto patience = 30s;
// Start-up work that ends on its own (shader compiling and caching, the first
// frames) is left out of the figures.
constexpr auto settling = 3s;

// User plus system time of a process or thread so far, in seconds, from its
// stat file.
double cpu_seconds(const std::filesystem::path& stat_path) {
    std::ifstream file(stat_path);
    std::string stat{std::istreambuf_iterator<char>(file), {}};
    const auto name_end = stat.rfind(')');
    if (name_end == std::string::npos) throw std::runtime_error("cannot read " + stat_path.string());
    // After the bracketed name come the fields from the third on; utime is
    // the 14th field and stime the 15th.
    std::istringstream fields(stat.substr(name_end + 2));
    std::string skipped;
    for (int number = 3; number < 14; ++number) fields >> skipped;
    unsigned long long user = 0, system = 0;
    if (!(fields >> user >> system)) throw std::runtime_error("cannot read " + stat_path.string());
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct CpuTimes {
    double all = 0;     // the whole process, ended threads included
    double window = 0;  // the main thread: the window's event loop
    double others = 0;  // the other threads living now: the game's own, the GL's
};

CpuTimes cpu_times(pid_t pid) {
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    CpuTimes times{cpu_seconds(proc / "stat"), 0, 0};
    for (const auto& task : std::filesystem::directory_iterator(proc / "task")) {
        const double cpu = cpu_seconds(task.path() / "stat");
        (task.path().filename() == std::to_string(pid) ? times.window : times.others) += cpu;
    }
    return times;
}

// Asks `look` every 50 ms until it gives a value, for `patience` at most.
template <class Look>
auto poll_for(const char* what, Look look) {
    const auto deadline = Clock::now() + patience;
    for (;;) {
        if (auto value = look()) return value;
        if (Clock::now() >= deadline) throw std::runtime_error(std::string("timed out waiting for ") + what);
        std::this_thread::sleep_for(50ms);
    }
}

bool black(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i] || rgba[i + 1] || rgba[i + 2]) return false;
    }
    return true;
}

struct Figure {
    double wall;
    CpuTimes cpu;
    bool page_changed;
};

// The game's processor time over `seconds` of wall time, and whether what
// the window shows changed meanwhile.
Figure measure(pid_t game, X11Connection& x11, Window window, double seconds) {
    std::this_thread::sleep_for(settling);
    const auto before = x11.screenshot(window).rgba;
    const CpuTimes cpu_before = cpu_times(game);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const CpuTimes cpu_after = cpu_times(game);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return {wall,
            {cpu_after.all - cpu_before.all, cpu_after.window - cpu_before.window,
             cpu_after.others - cpu_before.others},
            x11.screenshot(window).rgba != before};
}

void print_row(const char* what, const Figure& figure, bool expect_change) {
    auto percent = [&](double cpu) { return 100 * cpu / figure.wall; };
    std::printf("%-42s %6.2f %6.2f%% %8.2f%% %8.2f%%  %s\n", what, figure.cpu.all, percent(figure.cpu.all),
                percent(figure.cpu.window), percent(figure.cpu.others),
                figure.page_changed == expect_change ? ""
                : expect_change                      ? "(the page did NOT change)"
                                                     : "(the page CHANGED)");
}

void run(double seconds) {
    window_test::XvfbServer xvfb;
    X11Connection x11{xvfb.display()};
    window_test::ChildProcess game{{ASHGRAVE}, xvfb.display()};
    const Window window = *poll_for("the game's window", [&] { return x11.find_window(game_title); });

    // The prologue is up once the picture is drawn and holds still.
    std::vector<std::uint8_t> prologue;
    poll_for("the prologue", [&] {
        auto shot = x11.screenshot(window).rgba;
        bool still = !shot.empty() && !black(shot) && shot == prologue;
        prologue = std::move(shot);
        return still;
    });
    const Figure still = measure(game.pid(), x11, window, seconds);

    // Two keys leave the prologue for the first command input.
    const std::string id = std::to_string(window);
    window_test::run_to_end({"xdotool", "windowfocus", "--sync", id}, xvfb.display());
    window_test::run_to_end({"xdotool", "key", "space", "space"}, xvfb.display());
    poll_for("the command input", [&] { return x11.screenshot(window).rgba != prologue; });
    const Figure ticking = measure(game.pid(), x11, window, seconds);

    std::printf("ashgrave in its 640x480 window under Xvfb %s, %.0f s a case\n", xvfb.display().c_str(),
                seconds);
    std::printf("%-42s %6s %7s %9s %9s\n", "", "CPU s", "process", "window", "others");
    print_row("page unchanged (prologue waits for a key)", still, false);
    print_row("one row a second (command input clock)", ticking, true);
    std::printf(
        "(%% of one core; window: the event loop's thread, others: the game's thread and the\n"
        "rest; goal: process under %.2f%% in both)\n",
        goal_percent);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run(argc > 1 ? std::stod(argv[1]) : 20.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_window_cpu: %s\n", e.what());
        return 1;
    }
}
