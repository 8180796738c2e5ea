// Measures the processor time the game takes in its real window under an
// Xvfb of its own, while it waits for the player: the prologue waiting for a
// key, the command input with nothing pressed (its clock changes a row once a
// second), and a response page waiting for a key. Prints the time on a core
// per second of wall time for the whole process, and apart for the window's
// thread (event loop, ticks, drawing) and the other threads (the game's own
// loop above all), against the goals.
//
// The command input's 30 passes a second cost their wakes whatever a pass
// does, and a wake's cost is the machine's: so over the same seconds a bare
// loop that only wakes 30 times a second is measured too, and the command
// input is shown less that floor.
//   bench_window_cpu [seconds a case, default 20]

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "adventure/command_input.h"
#include "screen/screen.h"
#include "screen/steady_system.h"
#include "tests/window/game_window.h"
#include "tools/bench_machine.h"

namespace {

using window_test::GameWindow;
using window_test::ScreenRows;
using Clock = std::chrono::steady_clock;

// Start-up work that ends on its own (the first frames) is left out of the
// figures.
constexpr auto settling = std::chrono::seconds(3);

// Time on a core so far, in seconds, of each thread: the scheduler's count,
// in nanoseconds. Threads that end meanwhile would be missed; none do.
struct CpuTimes {
    double window = 0;  // the main thread: the window's event loop
    double others = 0;  // the game's thread, and any the GL has
    double total() const { return window + others; }
};

CpuTimes cpu_times(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    CpuTimes times;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long nanoseconds = 0;
        if (!(schedstat >> nanoseconds)) throw std::runtime_error("cannot read " + task.path().string());
        (task.path().filename() == std::to_string(pid) ? times.window : times.others) += nanoseconds / 1e9;
    }
    return times;
}

// The floor: a process of its own that does nothing but what the game's
// thread does between two passes of the command input, the runtime's own
// limit_rate (its lock, its pacing, its wait on the steady clock). Forked
// while this program has no other thread; killed when dropped.
class WakeFloor {
public:
    WakeFloor() : pid_(fork()) {
        if (pid_ < 0) throw std::runtime_error("cannot fork the bare loop");
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            screen::SteadySystem system;
            screen::Screen screen{system};
            for (;;) screen.limit_rate(adventure::passes_per_second);
        }
    }
    ~WakeFloor() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    WakeFloor(const WakeFloor&) = delete;
    WakeFloor& operator=(const WakeFloor&) = delete;

    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

struct Figure {
    double wall = 0;
    CpuTimes cpu;
    bool page_changed = false;
    std::optional<double> floor;  // the bare loop's time on a core meanwhile
};

// The game's processor time over `seconds` of wall time, and whether what
// the window shows changed meanwhile; and the floor's over the same seconds.
Figure measure(GameWindow& game, double seconds, const WakeFloor* floor = nullptr) {
    std::this_thread::sleep_for(settling);
    const ScreenRows before = game.rows();
    const double floor_before = floor ? cpu_times(floor->pid()).total() : 0;
    const CpuTimes cpu_before = cpu_times(game.pid());
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const CpuTimes cpu_after = cpu_times(game.pid());
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::optional<double> floor_time;
    if (floor) floor_time = cpu_times(floor->pid()).total() - floor_before;
    return {wall,
            {cpu_after.window - cpu_before.window, cpu_after.others - cpu_before.others},
            game.rows() != before,
            floor_time};
}

void print_row(const char* what, const Figure& figure, double goal, bool expect_change) {
    auto percent = [&](double cpu) { return 100 * cpu / figure.wall; };
    const double process = percent(figure.cpu.total());
    std::printf("%-38s %7.3f%% %7.3f%% %7.3f%% %6.2f%%  %s%s\n", what, process, percent(figure.cpu.window),
                percent(figure.cpu.others), goal, process > goal ? "OVER GOAL " : "",
                figure.page_changed == expect_change ? ""
                : expect_change                      ? "(the screen did NOT change)"
                                                     : "(the screen CHANGED)");
    if (!figure.floor) return;
    const double floor = percent(*figure.floor);
    const double wakes = adventure::passes_per_second * figure.wall;
    const std::string floor_label =
        "  bare loop waking " + std::to_string(adventure::passes_per_second) + " times a second";
    std::printf("%-38s %7.3f%%  (%.0f microseconds a wake)\n", floor_label.c_str(), floor,
                1e6 * *figure.floor / wakes);
    std::printf("%-38s %7.3f%%\n", "  command input less that floor", process - floor);
}

void wait_for(GameWindow& game, const char* what, const auto& shows) {
    if (!game.wait_for(shows)) throw std::runtime_error(std::string("timed out waiting for ") + what);
}

void run(double seconds) {
    GameWindow game;
    wait_for(game, "the prologue", [](const ScreenRows& rows) { return rows[1] == std::string(79, '_'); });
    const Figure prologue = measure(game, seconds);

    game.key("space");
    game.key("space");
    const auto prompt = [](const char* text) {
        return [text](const ScreenRows& rows) { return rows[24] == text && !rows[1].empty(); };
    };
    wait_for(game, "the command input", prompt(">"));
    Figure command_input;
    {
        const WakeFloor floor;
        command_input = measure(game, seconds, &floor);
    }

    game.type("examine lantern");
    wait_for(game, "the command's echo", prompt("> EXAMINE LANTERN"));
    game.key("Return");
    wait_for(game, "the response page", [](const ScreenRows& rows) { return rows[0].starts_with("/ "); });
    const Figure page = measure(game, seconds);

    std::printf("ashgrave in its 640x480 window under Xvfb %s, %.0f s a case\n", game.display().c_str(),
                seconds);
    std::printf("on %s; load average %s at the end\n", bench::machine().c_str(),
                bench::load_average().c_str());
    std::printf("time on a core per second of wall time:\n");
    std::printf("%-38s %8s %8s %8s %7s\n", "", "process", "window", "others", "goal");
    print_row("prologue waits for a key", prologue, 0.1, false);
    print_row("command input, nothing pressed", command_input, 0.25, true);
    print_row("response page waits for a key", page, 0.1, false);
    std::printf(
        "(window: the event loop's thread; others: the game's thread and the rest;\n"
        " bare loop: a process of its own that only sleeps until its next pass as the\n"
        " game's thread does, measured over the command input's seconds)\n");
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
