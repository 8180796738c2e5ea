/*
 * Runs a program on its own thread against a clock that only the test moves, so each run sees the
 * same order of events. The game thread's wait records its deadline and its ready check, then
 * signals game_blocked_. On the test thread, settle blocks until the game can go no further, then
 * takes any changed frame. run_for keeps settling and moving the clock to the earliest of three
 * times: the program's wake time, the next display tick and the target. Each query settles first,
 * so it sees the program's state once the program has done all it can.
 */
#include "screen/headless.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

namespace screen {

// ready_ points at the caller's function, so it is cleared before this returns; the wait ends on
// ready() or the deadline reached.
void ManualSystem::wait(std::unique_lock<std::mutex>& lock, double deadline,
                        const std::function<bool()>& ready) {
    waiting_ = true;
    deadline_ = deadline;
    ready_ = &ready;
    game_blocked_.notify_all();
    game_wakeup_.wait(lock, [&] { return ready() || now() >= deadline; });
    waiting_ = false;
    ready_ = nullptr;
}

bool ManualSystem::game_blocked() const {
    // The test thread runs the game's ready() here. That is safe: ready()
    // reads only what the System's lock guards, and the test holds the lock.
    return finished_ || (waiting_ && !(*ready_)() && now() < deadline_);
}

double ManualSystem::wait_until_game_blocked(std::unique_lock<std::mutex>& lock) {
    // A program that never waits would hang the test; fail it instead.
    if (!game_blocked_.wait_for(lock, std::chrono::seconds(20), [this] { return game_blocked(); })) {
        throw std::runtime_error("the program kept running without waiting");
    }
    // A finished game waits for nothing, so it reports forever.
    return finished_ ? forever : deadline_;
}

void ManualSystem::mark_game_finished() {
    finished_ = true;
    game_blocked_.notify_all();
}

HeadlessRuntime::HeadlessRuntime(std::function<void(Screen&)> program) {
    // Returning without a ProgramExit counts as a failure; the result is stored under the System's
    // lock, and then the test is signalled.
    program_thread_ = std::thread([this, program = std::move(program)] {
        std::optional<int> code;
        std::string failure;
        try {
            program(screen_);
            failure = "the program returned";
        } catch (const ProgramExit& end) {
            code = end.code;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        auto lock = system_.lock();
        exit_code_ = code;
        failure_ = failure;
        system_.mark_game_finished();
    });
}

HeadlessRuntime::~HeadlessRuntime() {
    // Requests close before joining, since join waits until the program thread finishes.
    window_.request_close();
    program_thread_.join();
}

double HeadlessRuntime::settle() {
    double wake;
    {
        auto lock = system_.lock();
        wake = system_.wait_until_game_blocked(lock);
    }
    // Each changed frame the window gives up counts once.
    if (auto frame = window_.take_changed_frame()) {
        last_frame_ = *frame;
        ++frames_shown_;
    }
    return wake;
}

void HeadlessRuntime::move_clock_to(double seconds, double program_wakes, std::optional<double> tick_due) {
    // The clock moves and the display ticks while the program is blocked, and
    // only then is it woken, so every run sees the same order of events.
    {
        auto lock = system_.lock();
        system_.set_time_quietly(seconds);
    }
    if (tick_due && seconds >= *tick_due) {
        window_.display_tick();  // wakes the program itself if it waits for a tick
        display_timing_.ticked(seconds);
    }
    if (seconds >= program_wakes) {
        auto lock = system_.lock();
        system_.notify();
    }
}

void HeadlessRuntime::run_for(double seconds) {
    const double target = now() + seconds;
    for (;;) {
        const double wake = settle();
        const auto tick_due = display_timing_.next_tick(window_.display_need(), now());
        // Example: with now 1000.0167, wake 1000.5, tick due 1000.05 and target 1001, the clock
        // moves to 1000.05. std::max keeps the clock from going back when a due time already lies
        // in the past.
        const double next = std::max(now(), std::min({wake, tick_due.value_or(forever), target}));
        move_clock_to(next, wake, tick_due);
        if (next >= target) break;
    }
    // Lets the program act on the last move before returning.
    settle();
}

void HeadlessRuntime::jump_clock(double seconds) {
    settle();
    {
        auto lock = system_.lock();
        // No display tick is given here, unlike in run_for.
        system_.set_time_quietly(now() + seconds);
        system_.notify();
    }
    settle();
}

void HeadlessRuntime::press(int code, std::string_view entry) {
    settle();
    window_.press_key(code, entry);
}

void HeadlessRuntime::release(int code) {
    settle();
    window_.release_key(code);
}

void HeadlessRuntime::press_special(SpecialKey key) {
    SpecialKeyCodes codes = codes_of(key);
    // Keys without a scan code put nothing into the type-ahead buffer.
    press(codes.event_code, codes.scan_code ? extended_entry(*codes.scan_code) : std::string{});
}

void HeadlessRuntime::release_special(SpecialKey key) { release(codes_of(key).event_code); }

void HeadlessRuntime::type(std::string_view text) {
    for (char ch : text) {
        // Enter's character is a carriage return.
        char typed = ch == '\n' ? '\r' : ch;
        int code = static_cast<unsigned char>(typed);
        press(code, std::string(1, typed));
        release(code);
    }
}

std::vector<std::string> page_text(const Page& page) {
    std::vector<std::string> text;
    for (int row = 1; row <= rows; ++row) {
        std::string line;
        for (int column = 1; column <= columns; ++column) line += cell_at(page, row, column).ch;
        // An all-space row gives npos, and npos + 1 wraps to 0, so the row becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        text.push_back(line);
    }
    return text;
}

std::vector<std::string> HeadlessRuntime::page_rows() {
    settle();
    return page_text(window_.page(0));
}

std::vector<std::string> HeadlessRuntime::frame_rows() { return page_text(last_frame()); }

const Page& HeadlessRuntime::last_frame() {
    settle();
    return last_frame_;
}

int HeadlessRuntime::frames_shown() {
    settle();
    return frames_shown_;
}

void HeadlessRuntime::close_window() {
    window_.request_close();
    settle();
}

bool HeadlessRuntime::ended() {
    settle();
    auto lock = system_.lock();
    return exit_code_.has_value() || !failure_.empty();
}

std::optional<int> HeadlessRuntime::exit_code() {
    settle();
    auto lock = system_.lock();
    return exit_code_;
}

std::string HeadlessRuntime::failure() {
    settle();
    auto lock = system_.lock();
    return failure_;
}

}  // namespace screen
