/*
 * Turns text pages into pixel images and finds which rows two pages differ in. render_rows draws
 * each cell of the chosen rows from its glyph, one bit a pixel, in the cell's foreground or
 * background palette colour, and render_page is render_rows over every row. changed_rows compares
 * two pages row by row, so that a caller can render and upload only the band it returns.
 */
#include "screen/render.h"

#include <algorithm>

#include "screen/glyphs.h"

namespace screen {

const std::array<std::uint32_t, 16> palette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

std::vector<std::uint8_t> render_page(const Page& page) { return render_rows(page, 1, rows); }

std::vector<std::uint8_t> render_rows(const Page& page, int first, int last) {
    // Four bytes for each pixel of each rendered glyph line: rows 3 to 5, for example, take 3 * 16
    // * 640 * 4 = 122880 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(last - first + 1) * glyph_height * pixel_width *
                                     4);
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const Cell& cell = cell_at(page, row, column);
            const Glyph& glyph = glyph_of(cell.ch);
            for (int y = 0; y < glyph_height; ++y) {
                // The cell's glyph line `y` starts at image line (row - first) * glyph_height + y,
                // at x = (column - 1) * glyph_width, so row `first` lands at the top of the image.
                std::uint8_t* out =
                    &pixels[(((row - first) * glyph_height + y) * pixel_width + (column - 1) * glyph_width) *
                            4];
                for (int x = 0; x < glyph_width; ++x) {
                    // Bit x is counted from the glyph byte's highest bit, so the leftmost pixel is
                    // 0x80; a set bit takes the foreground colour.
                    std::uint32_t rgb = palette[glyph[y] & (0x80 >> x) ? cell.fg : cell.bg];
                    *out++ = rgb >> 16;
                    *out++ = rgb >> 8 & 0xFF;
                    *out++ = rgb & 0xFF;
                    *out++ = 0xFF;
                }
            }
        }
    }
    return pixels;
}

std::optional<RowBand> changed_rows(const Page& before, const Page& after) {
    std::optional<RowBand> band;
    for (int row = 1; row <= rows; ++row) {
        const auto offset = (row - 1) * columns;
        // Each row is `columns` consecutive cells, so a row compares as one range of the page.
        if (std::equal(before.begin() + offset, before.begin() + offset + columns, after.begin() + offset)) {
            continue;
        }
        // The first differing row opens the band and each later one moves its end, so unchanged
        // rows in between are kept: if rows 3 and 7 differ, the band is 3 to 7.
        if (!band) band.emplace(row, row);
        band->last = row;
    }
    return band;
}

}  // namespace screen
