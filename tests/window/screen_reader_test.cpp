// The screen reader against pictures drawn by the runtime's own renderer.

#include "tests/window/screen_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "screen/glyphs.h"
#include "screen/headless.h"
#include "screen/render.h"

namespace window_test {
namespace {

void put(screen::Page& page, int row, int column, std::string_view text, int fg, int bg) {
    for (char ch : text) {
        screen::cell_at(page, row, column++) = {ch, static_cast<std::uint8_t>(fg),
                                                static_cast<std::uint8_t>(bg)};
    }
}

// Every printable character, in colour pairs light on dark and dark on light,
// a row filled to column 80, coloured spaces at a row's end, the last row.
screen::Page known_page() {
    screen::Page page{};
    std::string printable;
    for (char ch = ' '; ch <= '~'; ++ch) printable += ch;
    put(page, 1, 1, printable.substr(0, 80), 15, 0);
    put(page, 2, 1, printable.substr(80), 0, 7);
    const int pairs[][2]{{14, 1}, {12, 0}, {8, 0}, {1, 0}, {0, 15}, {4, 11}};
    for (int i = 0; i < 6; ++i) {
        put(page, 4 + i, 1, (printable + printable).substr(13 * i, 80), pairs[i][0], pairs[i][1]);
    }
    put(page, 12, 1, "a few words, then blue spaces", 7, 0);
    put(page, 12, 30, std::string(20, ' '), 7, 1);
    put(page, 30, 1, "Press any key to continue", 15, 0);
    return page;
}

TEST(ScreenReader, ReadsBackWhatTheRendererDrewInAnyColours) {
    const screen::Page page = known_page();
    EXPECT_EQ(read_screen(screen::render_page(page)), screen::page_text(page));
}

TEST(ScreenReader, ACellLikeNoGlyphReadsAsUnreadable) {
    screen::Page page{};
    put(page, 3, 5, "AB", 15, 0);
    std::vector<std::uint8_t> picture = screen::render_page(page);
    // One pixel more in the "A" (row 3, column 5): its top left corner.
    const std::size_t corner =
        ((2 * screen::glyph_height) * screen::pixel_width + 4 * screen::glyph_width) * 4;
    std::fill_n(picture.begin() + corner, 3, 0xFF);
    EXPECT_EQ(read_screen(picture)[2], std::string(4, ' ') + unreadable + "B");

    EXPECT_THROW(read_screen(std::span(picture).first(picture.size() - 4)), std::invalid_argument);
}

}  // namespace
}  // namespace window_test
