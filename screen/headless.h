#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "screen/display_timing.h"
#include "screen/key_codes.h"
#include "screen/screen.h"
#include "screen/system.h"
#include "screen/window_side.h"

namespace screen {

// Thrown on the game thread by the headless program end, so that a test sees
// the exit code without its own process ending.
struct ProgramExit {
    int code = 0;
};

// A clock that only moves when the test moves it, and waits that tell the
// test when the game thread can go no further without it.
class ManualSystem final : public System {
public:
    double now() const override { return now_.load(); }
    void wait(std::unique_lock<std::mutex>& lock, double deadline,
              const std::function<bool()>& ready) override;
    void notify() override { game_wakeup_.notify_all(); }

    // Test thread, lock held.
    // Waits until the game waits for something the test has not yet given it,
    // and returns when it wants to wake up (forever: only for a key or a tick).
    double wait_until_game_blocked(std::unique_lock<std::mutex>& lock);
    void set_time_quietly(double seconds) { now_ = seconds; }
    void mark_game_finished();

private:
    [[noreturn]] void end_program_now() override { throw ProgramExit{0}; }
    bool game_blocked() const;

    // A start on no round number, as a real clock's would be; the clocks that
    // the transcripts show follow from it.
    std::atomic<double> now_{1000.0 + 1.0 / 60};
    // The rest: under the System's lock, on the game's and the test's threads.
    std::condition_variable game_wakeup_;
    std::condition_variable game_blocked_;
    bool waiting_ = false;
    double deadline_ = 0;
    const std::function<bool()>* ready_ = nullptr;
    bool finished_ = false;
};

// Runs a program against the character screen with no window: the test
// presses keys, moves the clock, and reads the page and the frames shown.
// The program runs on a thread of its own, as with the real window.
class HeadlessRuntime {
public:
    explicit HeadlessRuntime(std::function<void(Screen&)> program);
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    Screen& screen() { return screen_; }
    WindowSide& window() { return window_; }

    void press(int code, std::string_view entry);
    void release(int code);
    void press_special(SpecialKey key);
    void release_special(SpecialKey key);
    // Presses and releases each character in turn; "\n" is Enter, "\b" Backspace.
    void type(std::string_view text);

    // Lets the program run while the clock moves on by `seconds`, with display
    // ticks when the real window would give them.
    void run_for(double seconds);
    // Moves the clock on at once, with nothing run in between.
    void jump_clock(double seconds);
    double now() const { return system_.now(); }

    // Page 0 and the last frame shown, as 30 rows with trailing spaces removed.
    std::vector<std::string> page_rows();
    std::vector<std::string> frame_rows();
    const Page& last_frame();
    int frames_shown();

    // The window's close request; returns when the program has ended.
    void close_window();
    bool ended();
    std::optional<int> exit_code();
    // What the program threw, other than the program end; empty if nothing.
    std::string failure();

private:
    double settle();
    void move_clock_to(double seconds, double program_wakes, std::optional<double> tick_due);

    ManualSystem system_;
    Screen screen_{system_};
    WindowSide window_{screen_};
    // Test thread only.
    DisplayTiming display_timing_;
    Page last_frame_{};
    int frames_shown_ = 0;
    // Set by the program's thread as it ends; under the System's lock.
    std::optional<int> exit_code_;
    std::string failure_;
    std::thread program_thread_;
};

// The rows of a page as text, trailing spaces removed.
std::vector<std::string> page_text(const Page& page);

}  // namespace screen
