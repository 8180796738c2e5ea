/*
 * Writes text into a page's cells at a cursor, in the current colours, inside a text window of
 * rows. print decides whether the text starts on a fresh row, put places each character and leaves
 * a break pending at column 80, and line_break takes the break, either moving down or scrolling
 * the window. move_cursor, which clear and set_text_window both go through, cancels any pending
 * break.
 */
#include "screen/text_printer.h"

#include <algorithm>

#include "screen/expects.h"

namespace screen {
namespace {

bool is_colour(int number) { return number >= 0 && number <= 15; }

}  // namespace

void TextPrinter::set_colors(int foreground, int background) {
    expects(is_colour(foreground) && is_colour(background), "colour numbers from 0 to 15");
    fg_ = static_cast<std::uint8_t>(foreground);
    bg_ = static_cast<std::uint8_t>(background);
}

void TextPrinter::clear(Page& page) {
    page.fill(blank());
    move_cursor(1, 1);
}

void TextPrinter::set_text_window(int top, int bottom) {
    expects(1 <= top && top <= bottom && bottom <= rows,
            "a text window of rows top to bottom within 1 to 30");
    top_ = top;
    bottom_ = bottom;
    move_cursor(top, 1);
}

void TextPrinter::print(Page& page, std::string_view text) {
    if (text.empty()) return;
    if (break_pending_) {
        line_break(page);
    } else if (column_ > 1 && static_cast<int>(text.size()) > columns - column_ + 1) {
        line_break(page);
    }
    for (char ch : text) put(page, ch);
}

void TextPrinter::put(Page& page, char ch) {
    if (break_pending_) line_break(page);
    Cell& cell = cell_at(page, row_, column_);
    cell = Cell{ch, fg_, bg_};
    if (column_ == columns) {
        // A character in column 80 does not move the cursor; the break waits for the next
        // character or line break, so 80 characters and a line break together take one row.
        break_pending_ = true;
    } else {
        ++column_;
    }
}

void TextPrinter::line_break(Page& page) {
    break_pending_ = false;
    column_ = 1;
    // A cursor at or below the window's bottom (move_cursor allows row 30) scrolls the window and
    // ends on its bottom row.
    if (row_ < bottom_) {
        ++row_;
        return;
    }
    // Scroll the text window up by one row and clear its bottom row.
    auto row_start = [&](int row) { return page.begin() + (row - 1) * columns; };
    // Rows top + 1 to bottom move up one row; with a one-row window the range is empty and only
    // the blanking below happens.
    std::copy(row_start(top_ + 1), row_start(bottom_ + 1), row_start(top_));
    std::fill(row_start(bottom_), row_start(bottom_ + 1), blank());
    row_ = bottom_;
}

void TextPrinter::move_cursor(int row, int column) {
    expects(row >= 1 && row <= rows && column >= 1 && column <= columns, "a cursor on the page");
    row_ = row;
    column_ = column;
    break_pending_ = false;
}

// A pending break moves to the next row, except at the window's bottom, where the scroll keeps the
// cursor on the bottom row.
int TextPrinter::cursor_row() const { return break_pending_ ? std::min(row_ + 1, bottom_) : row_; }

int TextPrinter::cursor_column() const { return break_pending_ ? 1 : column_; }

}  // namespace screen
