// Drawing a page into the 640 by 480 image that the window shows.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/glyphs.h"
#include "screen/page.h"
#include "screen/render.h"

namespace screen {
namespace {

// The standard 16-colour palette, 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> standard_colors{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

class RenderPage : public ::testing::Test {
protected:
    // The colour of a pixel, counted from 0 at the top left; its alpha must be opaque.
    std::uint32_t pixel(int x, int y) {
        const std::uint8_t* p = &image[(y * pixel_width + x) * 4];
        EXPECT_EQ(p[3], 0xFF) << x << "," << y;
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }

    // Checks a whole cell against the glyph of its character in its colours.
    void expect_cell(int row, int column) {
        const Cell& cell = cell_at(page, row, column);
        const Glyph& glyph = glyph_of(cell.ch);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x) {
                bool ink = glyph[y] & (0x80 >> x);
                EXPECT_EQ(pixel((column - 1) * 8 + x, (row - 1) * 16 + y),
                          standard_colors[ink ? cell.fg : cell.bg])
                    << "row " << row << " column " << column << " pixel " << x << "," << y;
            }
        }
    }

    void render() { image = render_page(page); }

    Page page{};
    std::vector<std::uint8_t> image;
};

TEST_F(RenderPage, DrawsTheGlyphOfACharacterInItsColours) {
    cell_at(page, 1, 1) = Cell{'A', 14, 1};
    render();
    ASSERT_EQ(image.size(), 640u * 480u * 4u);
    // The "A" of the console font the glyphs are built from, yellow on blue.
    const std::string a[16] = {
        "........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
        "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........",
    };
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(pixel(x, y), a[y][x] == '#' ? 0xFFFF55u : 0x0000AAu) << "pixel " << x << "," << y;
        }
    }
    expect_cell(1, 2);  // a blank cell after it: light grey on black
}

TEST_F(RenderPage, PlacesEachCellAt8By16PixelsInTheStandardPalette) {
    // Colour c as background of row 2's column c+1, and as foreground of a
    // full-width underscore on row 3.
    for (int color = 0; color < 16; ++color) {
        cell_at(page, 2, color + 1) = Cell{' ', 7, static_cast<std::uint8_t>(color)};
        cell_at(page, 3, color + 1) = Cell{'_', static_cast<std::uint8_t>(color), 0};
    }
    cell_at(page, 30, 80) = Cell{'g', 15, 4};
    cell_at(page, 17, 41) = Cell{'#', 0, 7};
    render();
    for (int color = 0; color < 16; ++color) {
        SCOPED_TRACE(color);
        EXPECT_EQ(pixel(color * 8 + 3, 16 + 9), standard_colors[color]);
        EXPECT_EQ(pixel(color * 8 + 3, 32 + 13), standard_colors[color]);  // the underscore's ink
        expect_cell(2, color + 1);
        expect_cell(3, color + 1);
    }
    expect_cell(30, 80);
    expect_cell(17, 41);
    expect_cell(17, 40);
    EXPECT_EQ(pixel(639, 479), standard_colors[4]);  // the bottom right corner is in cell 30,80
}

}  // namespace
}  // namespace screen
