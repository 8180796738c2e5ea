/*
 * Draws a fixed page on a screen::Screen for the window tests to compare pixel for pixel, and
 * redraws two small parts of it later. draw_probe_page sets the title, mode and colours, clears,
 * prints its rows and finishes by showing a key count of zero. show_key_count and show_busy_mark
 * each move the cursor and set their own colours before printing.
 */
#include "tests/window/probe_page.h"

#include <string>

namespace window_test {

void draw_probe_page(screen::Screen& screen) {
    screen.set_window_title(probe_title);
    screen.set_screen_mode();
    screen.set_colors(15, 0);
    screen.clear_screen();
    screen.print_line("Ashgrave window probe: each pixel of this page is compared.");
    // Sixteen cells of five characters fill the row to column 80.
    for (int colour = 0; colour < 16; ++colour) {
        // Foreground and background always add up to 15, e.g. colour 3 on 12.
        screen.set_colors(colour, 15 - colour);
        screen.print_text(" c" + std::to_string(colour) + (colour < 10 ? "  " : " "));
    }
    screen.print_line();
    std::string printable;
    // 80 characters from '!' through 'p', filling the row.
    for (char ch = '!'; printable.size() < 80; ++ch) printable += ch;
    screen.set_colors(14, 1);
    screen.print_line(printable);
    screen.set_colors(12, 0);
    screen.print_line("Red on black, the line after the full ones.");
    screen.set_colors(0, 7);
    // The 20-character text starts at column 61, so it ends at column 80 of row 30.
    screen.move_cursor(30, 61);
    screen.print_text("bottom right corner>");
    show_key_count(screen, 0);
}

void show_key_count(screen::Screen& screen, int count) {
    const std::string text = "key events logged: " + std::to_string(count);
    screen.set_colors(11, 4);
    screen.move_cursor(6, 1);
    screen.print_text(text);
    screen.set_colors(4, 11);
    // Right-aligned: for count 0 the text has 20 characters and starts at column 61.
    screen.move_cursor(12, 81 - static_cast<int>(text.size()));
    screen.print_text(text);
}

void show_busy_mark(screen::Screen& screen, int phase) {
    constexpr const char* marks[] = {"busy: |", "busy: -", "busy: done"};
    screen.set_colors(10, 0);
    screen.move_cursor(20, 1);
    // The trailing spaces clear what a longer mark left behind.
    screen.print_text(std::string(marks[phase]) + "    ");
}

}  // namespace window_test
