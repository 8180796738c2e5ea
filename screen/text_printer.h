#pragma once

#include <string_view>

#include "screen/page.h"

namespace screen {

// Prints text onto a page with the line rules of the character screen:
// a text that does not fit the rest of the row starts on the next one, a text
// longer than a row runs on character by character, a character that lands in
// column 80 leaves its line break pending (so an 80-character line takes one
// row), and a line break at the bottom of the text window scrolls the window.
// Not thread-safe; the Screen guards it.
class TextPrinter {
public:
    // Colour numbers 0 to 15; any other is a fault.
    void set_colors(int foreground, int background);
    // Fills the page with the background colour; the cursor goes to 1,1.
    void clear(Page& page);
    // Limits line breaks and scrolling to rows top..bottom; the cursor goes to
    // top. Rows out of the page, or a top below the bottom, are a fault.
    void set_text_window(int top, int bottom);

    void print(Page& page, std::string_view text);
    void line_break(Page& page);

    // Cancels a pending line break; a place off the page is a fault.
    void move_cursor(int row, int column);
    // Where the next character goes, a pending break already taken into account.
    int cursor_row() const;
    int cursor_column() const;

private:
    void put(Page& page, char ch);
    Cell blank() const { return Cell{' ', fg_, bg_}; }

    int row_ = 1;
    int column_ = 1;
    bool break_pending_ = false;
    int top_ = 1;
    int bottom_ = rows - 1;
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
};

}  // namespace screen
