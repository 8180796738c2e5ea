#include "tests/window/game_window.h"

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "screen/render.h"
#include "tests/window/poll.h"
#include "tests/window/screen_reader.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

// Whether any thread of the process is running or about to, by the state
// in its stat file.
bool any_thread_runs(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream file(task.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(file)), {});
        // The state follows the bracketed name.
        const auto name_end = stat.rfind(')');
        if (name_end != std::string::npos && name_end + 2 < stat.size() && stat[name_end + 2] == 'R')
            return true;
    }
    return false;
}

// How often the threads other than the window's (the game's, and any the
// GL keeps asleep) have been woken to run, by their schedstat files. While
// the game waits for a key, only a key wakes it.
unsigned long long game_wakes(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    unsigned long long wakes = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        if (task.path().filename() == std::to_string(pid)) continue;
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long run_time, wait_time, runs = 0;
        schedstat >> run_time >> wait_time >> runs;
        wakes += runs;
    }
    return wakes;
}

}  // namespace

std::string game_program() { return ASHGRAVE; }

std::optional<int> clock_shown(const std::string& row) {
    const std::string lead = std::string(32, ' ') + "[  ";
    if (row.size() != lead.size() + 10 || !row.starts_with(lead) || !row.ends_with("  ]") ||
        row[lead.size() + 4] != ':') {
        return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t width) -> std::optional<int> {
        std::string_view field = std::string_view(row).substr(at, width);
        field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
        if (field.empty()) return std::nullopt;
        int value = 0;
        for (char digit : field) {
            if (!std::isdigit(static_cast<unsigned char>(digit))) return std::nullopt;
            value = 10 * value + (digit - '0');
        }
        return value;
    };
    const auto minutes = number(lead.size(), 4);
    const auto seconds = number(lead.size() + 5, 2);
    if (!minutes || !seconds || *seconds > 59) return std::nullopt;
    return 60 * *minutes + *seconds;
}

GameWindow::GameWindow(const std::vector<std::string>& command)
    : started_(steady_clock::now()), game_(command, xvfb_.display()) {
    // Looked for often: a benchmark times the game's start from here on.
    const std::optional<Window> found =
        poll_for(game_patience, 5ms, [this] { return x11_.find_window(game_title); });
    if (!found) throw std::runtime_error("the game's window did not appear");
    window_ = *found;
}

ScreenRows GameWindow::rows() {
    const X11Connection::Image shot = x11_.screenshot(window_);
    if (shot.left != 0 || shot.top != 0 || shot.width != screen::pixel_width ||
        shot.height != screen::pixel_height) {
        return {};
    }
    return read_screen(shot.rgba);
}

std::optional<ScreenRows> GameWindow::wait_for(const std::function<bool(const ScreenRows&)>& shows,
                                               std::chrono::milliseconds patience) {
    return poll_for(patience, 20ms, [&]() -> std::optional<ScreenRows> {
        last_seen_ = rows();
        if (!last_seen_.empty() && shows(last_seen_)) return last_seen_;
        return std::nullopt;
    });
}

void GameWindow::type(std::string_view text) { xdotool({"type", "--delay", "70", std::string(text)}); }

void GameWindow::key(std::string_view name) { xdotool({"key", std::string(name)}); }

void GameWindow::wait_until_still() {
    // Twice in a row, 20 ms apart: a thread that waited for the lock a
    // moment ago may be running again by now.
    const auto deadline = steady_clock::now() + game_patience;
    for (int still_looks = 0; still_looks < 2;) {
        still_looks = any_thread_runs(pid()) ? 0 : still_looks + 1;
        if (steady_clock::now() >= deadline) throw std::runtime_error("the game never came to rest");
        std::this_thread::sleep_for(20ms);
    }
}

void GameWindow::answer(std::string_view key_name) {
    wait_until_still();
    const unsigned long long wakes_before = game_wakes(pid());
    key(key_name);
    if (!poll_for(game_patience, 5ms, [&] { return game_wakes(pid()) != wakes_before; })) {
        throw std::runtime_error("the key never reached the game");
    }
    wait_until_still();
}

void GameWindow::xdotool(std::vector<std::string> args) {
    // Focus first: keys go to the focused window.
    args.insert(args.begin(), {"xdotool", "windowfocus", "--sync", std::to_string(window_)});
    const int status = run_to_end(args, xvfb_.display());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("xdotool failed: " + args[4]);
}

}  // namespace window_test
