// Measures the game as a player meets it in its real window under an Xvfb of
// its own: the time from the program's start to the prologue on the screen,
// its resident memory, and the time from a key press to the frame that
// echoes it in the command input.
//
// A start is timed from the fork of the game's process, the display already
// running as a desktop's would be, to the start of the first read of the
// window that finds the prologue whole: it takes in the loading of the
// program and its libraries (Mesa's the greatest), the window's making, the
// drawing of the first frame (Mesa compiles its shaders then, every start)
// and its way to the screen. The game's own time on a core and its time
// waiting for one go with it: the two make up nearly all of a start, and a
// start that waited for a core is a figure of a busy machine. Each figure is
// given as its least, median and most.
//   bench_game [seconds of key presses, default 10]

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "screen/glyphs.h"
#include "tests/window/child_process.h"
#include "tests/window/game_window.h"
#include "tools/bench_machine.h"

namespace {

using namespace std::chrono_literals;
using window_test::GameWindow;
using window_test::ScreenRows;
using Clock = std::chrono::steady_clock;

constexpr int starts = 5;
constexpr int prompt_row = 25;  // room 1's description takes three rows

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

bool prologue_shown(const ScreenRows& rows) {
    return rows[1] == std::string(79, '_') && rows[14] == std::string(77, '_') + "\\|";
}

// How often the window was read, and for how long: a read's time is the
// resolution of the times measured.
int reads = 0;
Clock::duration reading{};

// Reads the window as fast as it can be read until `shows` holds; gives when
// the read that found it began. What it found was shown by then, or while
// the server took the picture a moment later; not before the read ahead of
// it began.
Clock::time_point read_until(GameWindow& game, const char* what, const auto& shows) {
    const auto deadline = Clock::now() + window_test::game_patience;
    for (;;) {
        const auto before = Clock::now();
        ScreenRows rows = game.rows();
        reading += Clock::now() - before;
        ++reads;
        if (!rows.empty() && shows(rows)) return before;
        if (Clock::now() >= deadline) throw std::runtime_error(std::string("timed out waiting for ") + what);
    }
}

// A value from the process's status file, such as VmRSS, in MB.
double status_megabytes(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / 1024;
    }
    throw std::runtime_error("no " + name + " for the game");
}

// The scheduler's count for all threads of the process so far, in ms: the
// time they ran on a core, and the time they were ready to run but waited
// for one, which a quiet machine keeps near nothing.
struct CoreTimes {
    double running = 0;
    double waiting = 0;
};

CoreTimes core_times(pid_t pid) {
    CoreTimes total;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long running = 0, waiting = 0;
        if (!(schedstat >> running >> waiting))
            throw std::runtime_error("cannot read " + task.path().string());
        total.running += running / 1e6;
        total.waiting += waiting / 1e6;
    }
    return total;
}

// One xdotool that takes its commands line by line, so that a key is sent
// the moment its line is written, without a program's start in between.
class KeySender {
public:
    explicit KeySender(const std::string& display) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        pid_ = window_test::start_program({"xdotool", "-"}, display, {{ends[0], STDIN_FILENO}});
        close(ends[0]);
        commands_ = ends[1];
    }
    ~KeySender() {
        close(commands_);
        waitpid(pid_, nullptr, 0);
    }

    void send(const std::string& command) {
        const std::string line = command + "\n";
        if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw std::runtime_error("xdotool went away");
        }
    }

private:
    pid_t pid_;
    int commands_;
};

struct Spread {
    double least, median, percentile_95, most;
};

Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values[(values.size() * 95 + 99) / 100 - 1],
            values.back()};
}

void print_spread(const char* what, const std::vector<double>& values, const char* unit) {
    const Spread figures = spread(values);
    std::printf("  %-44s %7.1f %7.1f %7.1f %s\n", what, figures.least, figures.median, figures.most, unit);
}

// The figures of the starts, each in its own list, in the order of the starts.
struct Starts {
    std::vector<double> window;    // ms to the window on the screen
    std::vector<double> prologue;  // ms to the prologue on the screen
    std::vector<double> running;   // ms the game ran on a core till then
    std::vector<double> waiting;   // ms it waited for a core meanwhile
    std::vector<double> memory;    // resident MB at the prologue
};

Starts time_starts() {
    Starts measured;
    for (int start = 0; start < starts; ++start) {
        GameWindow game;
        measured.window.push_back(milliseconds(Clock::now() - game.started()));
        measured.prologue.push_back(
            milliseconds(read_until(game, "the prologue", prologue_shown) - game.started()));
        const CoreTimes core = core_times(game.pid());
        measured.running.push_back(core.running);
        measured.waiting.push_back(core.waiting);
        measured.memory.push_back(status_megabytes(game.pid(), "VmRSS"));
    }
    return measured;
}

void print_starts(const Starts& measured) {
    std::printf("%d starts, each timed from the fork of the game's process (Xvfb already runs):\n", starts);
    std::printf("  %-44s %7s %7s %7s\n", "", "least", "median", "most");
    print_spread("to its window on the screen", measured.window, "ms");
    print_spread("to the prologue on the screen", measured.prologue, "ms");
    print_spread("the game's time on a core till then", measured.running, "ms");
    print_spread("its time waiting for a core meanwhile", measured.waiting, "ms");
    print_spread("its resident memory then", measured.memory, "MB");
    std::printf("  to the prologue, start by start:");
    for (double time : measured.prologue) std::printf(" %.1f", time);
    std::printf(
        " ms\n  (the first start may find Mesa's libraries not yet in memory; the window is\n"
        "   looked for every 5 ms, and one read of the whole window as text takes %.1f ms)\n",
        milliseconds(reading) / reads);
}

void run(double key_seconds) {
    const Starts measured = time_starts();

    GameWindow game;
    read_until(game, "the prologue", prologue_shown);
    game.key("space");
    game.key("space");
    auto prompt_is = [](std::string text) {
        return [text](const ScreenRows& rows) { return rows[prompt_row - 1] == text && !rows[1].empty(); };
    };
    read_until(game, "the command input", prompt_is(">"));

    // A letter, timed to its echo; then Backspace takes it back. The pauses
    // are random, so that the presses fall on every part of a pass as a
    // player's do: a pause that steps evenly may keep step with the passes.
    window_test::run_to_end({"xdotool", "windowfocus", "--sync", std::to_string(game.window())},
                            game.display());
    KeySender keys(game.display());
    // The echo is looked for in the one cell where its letter comes: a few
    // pixels read far quicker than the whole screen as text, so the time
    // measured is the game's and not the reading's.
    const auto letter_shown = [&] {
        const window_test::X11Connection::Image cell = game.x11().screenshot(
            game.window(), 2 * screen::glyph_width, (prompt_row - 1) * screen::glyph_height,
            screen::glyph_width, screen::glyph_height);
        for (std::size_t i = 0; i < cell.rgba.size(); i += 4) {
            if (cell.rgba[i] || cell.rgba[i + 1] || cell.rgba[i + 2]) return true;
        }
        return false;
    };
    auto wait_for_cell = [&](const char* what, bool shown) {
        const auto deadline = Clock::now() + window_test::game_patience;
        while (letter_shown() != shown) {
            if (Clock::now() >= deadline)
                throw std::runtime_error(std::string("timed out waiting for ") + what);
        }
    };
    std::vector<double> echo_times;
    const auto end = Clock::now() + std::chrono::duration<double>(key_seconds);
    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> pause(0.1, 0.2);
    for (int press = 0; Clock::now() < end || press < 3; ++press) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pause(random)));
        keys.send("keydown a");
        const auto pressed = Clock::now();
        wait_for_cell("the echo", true);
        echo_times.push_back(milliseconds(Clock::now() - pressed));
        keys.send("keyup a");
        keys.send("key BackSpace");
        wait_for_cell("the echo taken back", false);
    }
    if (game.rows()[prompt_row - 1] != ">") throw std::runtime_error("the prompt shows more than was typed");

    const Spread echo = spread(echo_times);
    std::printf("ashgrave in its 640x480 window under Xvfb\n");
    std::printf("on %s; load average %s at the end\n", bench::machine().c_str(),
                bench::load_average().c_str());
    print_starts(measured);
    std::printf(
        "key press to its echo, over %zu keys: least %.1f ms, median %.1f ms, 95th percentile %.1f ms,"
        " most %.1f ms\n",
        echo_times.size(), echo.least, echo.median, echo.percentile_95, echo.most);
    std::printf(
        "  (goals 53 and 68 ms: the echo comes one pass after the pass that takes the key,\n"
        "   so 50 and 65 ms is the floor)\n");
    std::printf("resident memory after the keys: %.1f MB, at most %.1f MB\n",
                status_megabytes(game.pid(), "VmRSS"), status_megabytes(game.pid(), "VmHWM"));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run(argc > 1 ? std::stod(argv[1]) : 10.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_game: %s\n", e.what());
        return 1;
    }
}
