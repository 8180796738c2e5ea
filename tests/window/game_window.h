#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/window/child_process.h"
#include "tests/window/x11_window.h"
#include "tests/window/xvfb_server.h"

namespace window_test {

inline constexpr const char* game_title = "The Zuzara Of Korvanth - Ashgrave";

// A slow, busy machine may take seconds for what takes milliseconds here.
inline constexpr std::chrono::seconds game_patience{60};

// The 30 rows of the screen, trailing spaces removed.
using ScreenRows = std::vector<std::string>;

// The path of the game's program, ashgrave.
std::string game_program();

// The seconds left that a row 2 shows as " [  MMMM:SS  ]" from column 32
// (figures right-aligned, no leading zeros); none if it shows no clock.
std::optional<int> clock_shown(const std::string& row);

// The game, ashgrave, in its window on an Xvfb of its own with no window
// manager (so the window stands at the screen's top left corner), the
// screen read as text, keys typed with xdotool into the focused window. The
// game is killed when this is dropped.
class GameWindow {
public:
    // `command` starts the game: the program alone, or with arguments, or
    // under another program that runs it.
    explicit GameWindow(const std::vector<std::string>& command = {game_program()});

    pid_t pid() const { return game_.pid(); }
    std::chrono::steady_clock::time_point started() const { return started_; }
    X11Connection& x11() { return x11_; }
    const std::string& display() const { return xvfb_.display(); }
    Window window() const { return window_; }

    // What the window shows now; empty when it cannot be read whole.
    ScreenRows rows();
    // Reads the window every 20 ms until `shows` holds for what it shows, for
    // `patience` at most; gives those rows, or none.
    std::optional<ScreenRows> wait_for(const std::function<bool(const ScreenRows&)>& shows,
                                       std::chrono::milliseconds patience = game_patience);
    // The last rows wait_for read.
    const ScreenRows& last_seen() const { return last_seen_; }

    // Types the text a key after another, 70 ms apart: a key is two key
    // events and the command input takes one a pass, 30 passes a second.
    void type(std::string_view text);
    // Presses and releases one key, named as xdotool names it ("Return").
    void key(std::string_view name);
    // Runs xdotool with these arguments ("keydown", "a", "sleep", "1", ...)
    // once the window has the focus.
    void xdotool(std::vector<std::string> args);

    // Waits until no thread of the game runs: the game sits in a wait of
    // its own. A page shown whole may not yet be waiting for its key.
    void wait_until_still();
    // For a game that waits for a key (a page, the prologue): presses it
    // once the game waits, and returns once the game has woken to it and
    // waits again. A key pressed before a page waits would be dropped, and
    // two that come together may count as one.
    void answer(std::string_view key_name);

    // The window manager's close request.
    void request_close() { x11_.request_close(window_); }
    // The game's wait status once it has ended; none if it still runs then.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout) { return game_.wait_exit(timeout); }

private:
    XvfbServer xvfb_;
    X11Connection x11_{xvfb_.display()};
    std::chrono::steady_clock::time_point started_;
    ChildProcess game_;
    Window window_;
    ScreenRows last_seen_;
};

}  // namespace window_test
