/*
 * Reads one command while a countdown runs. The screen as it stood at the prompt is saved to page
 * 1 and copied back at the start of each pass. Every pass then redraws the echo and the clock on
 * that clean copy and presents the frame. Because of this, a Backspace or a new clock value never
 * leaves old characters behind. The loop ends only on Enter or, through show_time_up, when the
 * time has run out.
 */
#include "adventure/command_input.h"

#include <cctype>
#include <cmath>

#include "adventure/endings.h"
#include "screen/key_codes.h"

namespace adventure {
namespace {

using screen::key_code::backspace;
using screen::key_code::enter;

// Letters and spaces are typed, Backspace takes one back; nothing else counts.
void apply_key(std::string& typed_text, int key_code) {
    if (key_code == backspace) {
        if (!typed_text.empty()) typed_text.pop_back();
    } else if ((key_code >= 'A' && key_code <= 'Z') || (key_code >= 'a' && key_code <= 'z') ||
               key_code == ' ') {
        // The tests above leave only letters and spaces, so toupper is given only values it can
        // take.
        typed_text += static_cast<char>(std::toupper(key_code));
    }
}

}  // namespace

std::string timed_line_input(Game& game) {
    screen::Screen& screen = game.screen;
    const int input_column = screen.cursor_column();
    const int input_row = screen.cursor_row();
    // Saves the screen as it stood at the prompt; each pass restores it from page 1.
    screen.copy_page(0, 1);
    // Drops keys pressed before the prompt, so they never reach the typed text.
    flush_key_queues(screen);
    std::string typed_text;

    for (;;) {
        screen.limit_rate(passes_per_second);
        screen.copy_page(1, 0);
        // The echo shows the text as it stood before this pass's key.
        screen.move_cursor(input_row, input_column);
        screen.print_line(typed_text);
        // A pass with no key event reads 0, which apply_key ignores.
        const int key_code = screen.read_key_event();
        apply_key(typed_text, key_code);

        const double seconds_left = game.state.clock_deadline - screen.clock_reading(0.1);
        draw_clock(screen, seconds_left);
        // Time running out wins over an Enter taken in the same pass.
        if (seconds_left <= 0) show_time_up(screen);
        screen.present_frame();
        if (key_code == enter) {
            screen.auto_display_on();
            return typed_text;
        }
    }
}

void flush_key_queues(screen::Screen& screen) {
    for (;;) {
        const int key_code = screen.read_key_event();
        screen.read_char();
        // Each pass takes one key event and one type-ahead entry. The loop ends only when a pass
        // finds no key event and its second read_char finds the buffer empty.
        if (key_code == 0 && screen.read_char().empty()) return;
    }
}

void draw_clock(screen::Screen& screen, double seconds_left) {
    // Example: 125.6 seconds left rounds to 126, trunc(126 / 60) gives 2 minutes, and 126 - 120
    // leaves 6 seconds, so 2 and 6 are printed.
    const double whole_seconds = std::nearbyint(seconds_left);
    const double shown_minutes = std::trunc(whole_seconds / 60);
    const double shown_seconds = whole_seconds - 60 * shown_minutes;
    screen.move_cursor(2, 32);
    screen.print_formatted(" [  ####:##  ]", {shown_minutes, shown_seconds});
    screen.print_line();
}

}  // namespace adventure
