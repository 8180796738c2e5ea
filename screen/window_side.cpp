/*
 * Carries the window thread's calls into the Screen's shared state. Each method takes the System's
 * lock, reads or changes the Screen's fields, and notifies waiters where the game side may need to
 * react. Frames and titles leave through take-and-clear flags, so each change is handed out once.
 */
#include "screen/window_side.h"

namespace screen {

void WindowSide::press_key(int code, std::string_view entry) {
    auto lock = screen_.system_.lock();
    screen_.key_events_.push(code);
    if (!entry.empty()) screen_.type_ahead_.push(entry);
    ++screen_.key_presses_;
    screen_.system_.notify();
}

void WindowSide::release_key(int code) {
    auto lock = screen_.system_.lock();
    // A release goes into the same queue as the press, as its code negated, so one queue keeps the
    // order of both.
    screen_.key_events_.push(-code);
    screen_.system_.notify();
}

void WindowSide::hold_game(bool held) {
    auto lock = screen_.system_.lock();
    screen_.held_ = held;
    screen_.system_.notify();
}

void WindowSide::set_wakeup(std::function<void()> wakeup) {
    auto lock = screen_.system_.lock();
    screen_.window_wakeup_ = std::move(wakeup);
}

DisplayNeed WindowSide::display_need() {
    auto lock = screen_.system_.lock();
    // Clearing this lets the wakeup fire again for the next change.
    screen_.window_woken_ = false;
    if (!screen_.auto_display_) return DisplayNeed::none;
    if (screen_.handoff_pending_) return DisplayNeed::frame_awaited;
    return same_picture(screen_.pages_[0], screen_.shown_) ? DisplayNeed::none : DisplayNeed::page_changed;
}

void WindowSide::display_tick() {
    auto lock = screen_.system_.lock();
    if (!screen_.auto_display_) return;
    screen_.show(screen_.pages_[0]);
    // A pending handoff ends with this first shown frame: automatic display turns off and the
    // waiting game side is notified.
    if (screen_.handoff_pending_) {
        screen_.handoff_pending_ = false;
        screen_.auto_display_ = false;
        screen_.system_.notify();
    }
}

std::optional<Page> WindowSide::take_changed_frame() {
    auto lock = screen_.system_.lock();
    if (!screen_.frame_changed_) return std::nullopt;
    screen_.frame_changed_ = false;
    return screen_.shown_;
}

std::optional<std::string> WindowSide::take_changed_title() {
    auto lock = screen_.system_.lock();
    if (!screen_.title_changed_) return std::nullopt;
    screen_.title_changed_ = false;
    return screen_.title_;
}

void WindowSide::request_close() {
    auto lock = screen_.system_.lock();
    screen_.closing_ = true;
    screen_.system_.notify();
}

Page WindowSide::page(int index) {
    auto lock = screen_.system_.lock();
    return screen_.pages_[Screen::page_index(index)];
}

}  // namespace screen
