#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "screen/clock_rules.h"
#include "screen/key_queues.h"
#include "screen/page.h"
#include "screen/system.h"
#include "screen/text_printer.h"

namespace screen {

// The character screen: an 80 by 30 text page in 16 colours, the two key
// queues, the clock and the program end. These are the game's calls, made on
// the game's thread; a window (real or headless) feeds keys and takes frames
// through the screen's WindowSide. Everything shared is guarded by the
// System's lock.
class Screen {
public:
    explicit Screen(System& system) : system_(system) {}

    // Held until the window exists, then shown as its title.
    void set_window_title(std::string_view title);
    // 80 by 30 text in 16 colours, text window rows 1 to 29, a clear page.
    void set_screen_mode();
    // Colour numbers 0 to 15; any other is a fault.
    void set_colors(int foreground, int background);
    // Fills page 0 with the background colour; the cursor goes to row 1, column 1.
    void clear_screen();
    // Prints at the cursor in the current colours, by the line rules.
    void print_text(std::string_view text);
    // print_text, then a line break (of which an 80-column text takes only one).
    void print_line(std::string_view text = {});
    // Prints the picture with its "#" runs filled by the values, no line break;
    // a value that is not finite or does not fit a long long is a fault.
    void print_formatted(std::string_view picture, std::initializer_list<double> values);
    // Rows 1 to 30, columns 1 to 80; a place off the page is a fault.
    void move_cursor(int row, int column);
    int cursor_row();
    int cursor_column();
    // Copies the picture (not cursor or colours) of page 0 or 1 onto the other;
    // any other page number is a fault.
    void copy_page(int from, int to);
    // With automatic display on: switches it off once one more frame of page 0
    // has been shown. With it off: shows page 0 now.
    void present_frame();
    void auto_display_on();

    // The oldest type-ahead entry, or the empty text; never waits.
    std::string read_char();
    // The oldest key event, or 0; never waits.
    int read_key_event();
    // Waits, without spinning, until a key (any key) is pressed after the call.
    void wait_key_press();
    // Waits, without spinning, until the type-ahead buffer holds an entry;
    // takes nothing.
    void wait_char();

    // The steady clock in seconds, rounded to the resolution, halfway to even.
    double clock_reading(double resolution);
    // Paces a loop to at most n passes a second.
    void limit_rate(int passes_per_second);

    // "Press any key to continue" on row 30, then one key ends the program
    // with exit code 0.
    [[noreturn]] void end_program();

private:
    friend class WindowSide;

    // Page 0 or 1 as an index; any other number is a fault.
    static std::size_t page_index(int page);
    // Makes `page` the frame to show; whether it differs from the last.
    bool show(const Page& page);
    void page_written();
    void wake_window();
    // Waits until ready() holds (and no Pause holds the game), `deadline`
    // passes or the window closes. The System may call ready() from another
    // thread (the headless runtime's test asks whether the game is blocked);
    // it reads only what the lock guards, and whoever calls it holds the lock.
    void wait_for(std::unique_lock<std::mutex>& lock, double deadline, const std::function<bool()>& ready);

    System& system_;

    // All below: any thread, under the System's lock.

    Page pages_[2]{};
    TextPrinter printer_;
    TypeAheadBuffer type_ahead_;
    KeyEventQueue key_events_;
    RatePacer pacer_;

    bool auto_display_ = true;
    bool handoff_pending_ = false;  // present_frame waits for a display tick
    unsigned long long key_presses_ = 0;

    Page shown_{};
    bool frame_changed_ = false;
    std::string title_;
    bool title_changed_ = false;
    bool closing_ = false;
    bool held_ = false;
    std::function<void()> window_wakeup_;
    bool window_woken_ = false;
};

}  // namespace screen
