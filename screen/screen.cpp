/*
 * Carries out the game's screen calls on the game's thread. Each call takes the System's lock,
 * changes the printer, the two pages or the key queues, and, where the window has something new to
 * do, wakes it through the wakeup it was given. The window side reads and answers the same fields
 * under the same lock. Every wait goes through wait_for, so a Pause holds the game in any of them
 * and a closing window ends the program from inside any of them.
 */
#include "screen/screen.h"

#include "screen/expects.h"
#include "screen/picture_format.h"

namespace screen {

std::size_t Screen::page_index(int page) {
    expects(page == 0 || page == 1, "screen page 0 or 1");
    return static_cast<std::size_t>(page);
}

void Screen::set_window_title(std::string_view title) {
    auto lock = system_.lock();
    title_ = title;
    title_changed_ = true;
    wake_window();
}

void Screen::set_screen_mode() {
    auto lock = system_.lock();
    // A fresh printer brings back its default colours and text window, so the cleared page uses
    // the default background.
    printer_ = TextPrinter{};
    printer_.clear(pages_[0]);
    // Both pages start out as the same cleared picture.
    pages_[1] = pages_[0];
    page_written();
}

void Screen::set_colors(int foreground, int background) {
    auto lock = system_.lock();
    printer_.set_colors(foreground, background);
}

void Screen::clear_screen() {
    auto lock = system_.lock();
    printer_.clear(pages_[0]);
    page_written();
}

void Screen::print_text(std::string_view text) {
    auto lock = system_.lock();
    printer_.print(pages_[0], text);
    page_written();
}

void Screen::print_line(std::string_view text) {
    auto lock = system_.lock();
    printer_.print(pages_[0], text);
    printer_.line_break(pages_[0]);
    page_written();
}

void Screen::print_formatted(std::string_view picture, std::initializer_list<double> values) {
    // print_text takes the lock itself, so the formatting runs unlocked and the lock is never
    // taken twice.
    print_text(format_picture(picture, values));
}

void Screen::move_cursor(int row, int column) {
    auto lock = system_.lock();
    printer_.move_cursor(row, column);
}

int Screen::cursor_row() {
    auto lock = system_.lock();
    return printer_.cursor_row();
}

int Screen::cursor_column() {
    auto lock = system_.lock();
    return printer_.cursor_column();
}

void Screen::copy_page(int from, int to) {
    auto lock = system_.lock();
    pages_[page_index(to)] = pages_[page_index(from)];
    // Only page 0 is ever shown, so a copy onto page 1 has nothing for the window to do.
    if (page_index(to) == 0) page_written();
}

void Screen::present_frame() {
    auto lock = system_.lock();
    if (!auto_display_) {
        // show returns false for a picture the same as the last one shown, and then the window is
        // not woken.
        if (show(pages_[0])) wake_window();
        return;
    }
    // The display tick shows this page and switches automatic display off.
    handoff_pending_ = true;
    wake_window();
    // The window side clears handoff_pending_; if the window closes first, wait_for ends the
    // program instead of returning.
    wait_for(lock, forever, [this] { return !handoff_pending_; });
}

void Screen::auto_display_on() {
    auto lock = system_.lock();
    auto_display_ = true;
    wake_window();
}

std::string Screen::read_char() {
    auto lock = system_.lock();
    return type_ahead_.pop();
}

int Screen::read_key_event() {
    auto lock = system_.lock();
    return key_events_.pop();
}

void Screen::wait_key_press() {
    auto lock = system_.lock();
    const auto presses_before = key_presses_;
    // Comparing against the count taken at the call means presses that came before the call do not
    // count.
    wait_for(lock, forever, [&] { return key_presses_ != presses_before; });
}

void Screen::wait_char() {
    auto lock = system_.lock();
    wait_for(lock, forever, [this] { return !type_ahead_.empty(); });
}

// The clock is read without the lock, since the System's now() may be called from any thread.
double Screen::clock_reading(double resolution) { return round_to_resolution(system_.now(), resolution); }

void Screen::limit_rate(int passes_per_second) {
    auto lock = system_.lock();
    double wake = pacer_.next_pass(system_.now(), passes_per_second);
    // With ready() never true, only the deadline or a closing window ends this wait, and a Pause
    // can still hold it longer.
    wait_for(lock, wake, [] { return false; });
}

void Screen::end_program() {
    constexpr double look_interval = 0.1;
    auto lock = system_.lock();
    // With a text window of row 30 alone, the cursor goes to row 30 and the line break scrolls
    // that one row, which only blanks it before the prompt is printed there.
    printer_.set_text_window(rows, rows);
    printer_.line_break(pages_[0]);
    printer_.print(pages_[0], "Press any key to continue");
    // Emptied so that only a key typed after the prompt ends the program.
    type_ahead_.clear();
    auto_display_ = true;
    wake_window();
    while (type_ahead_.empty()) {
        wait_for(lock, system_.now() + look_interval, [] { return false; });
    }
    system_.exit_program();
}

bool Screen::show(const Page& page) {
    if (same_picture(page, shown_)) return false;
    shown_ = page;
    frame_changed_ = true;
    return true;
}

void Screen::page_written() {
    if (auto_display_) wake_window();
}

void Screen::wake_window() {
    // The wakeup is called at most once until window_woken_ is cleared again, and not at all
    // before one has been set.
    if (window_woken_ || !window_wakeup_) return;
    window_woken_ = true;
    window_wakeup_();
}

void Screen::wait_for(std::unique_lock<std::mutex>& lock, double deadline,
                      const std::function<bool()>& ready) {
    // The first wait ends on close, on ready() while no Pause holds, or at the deadline; the
    // second then keeps the game waiting for as long as a Pause lasts.
    system_.wait(lock, deadline, [&] { return closing_ || (!held_ && ready()); });
    // A Pause holds the game here, whatever it waited for.
    system_.wait(lock, forever, [this] { return closing_ || !held_; });
    if (closing_) system_.exit_program();
}

}  // namespace screen
