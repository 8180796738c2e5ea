/*
 * Turns an RGBA picture of the 80-by-30 character screen back into text. read_screen walks the
 * cells row by row. read_cell takes each cell's most frequent colour as its background and builds
 * a one-bit-per-pixel mask of the pixels that differ strongly from it. It then looks the mask up
 * in a table built once from the glyphs of ' ' through '~'. A mask with no match reads as
 * unreadable.
 */
#include "tests/window/screen_reader.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <utility>

#include "screen/glyphs.h"
#include "screen/render.h"

namespace window_test {
namespace {

using screen::Glyph;
using screen::glyph_height;
using screen::glyph_width;

// Two colours this far apart in some channel are told apart; a picture that
// went through another pixel format may shift a colour a little.
constexpr int least_contrast = 48;

using Rgb = std::uint32_t;

Rgb pixel_at(std::span<const std::uint8_t> rgba, int x, int y) {
    // Four bytes a pixel, rows of pixel_width pixels. Alpha is dropped, so the result is 0xRRGGBB.
    const auto* p = &rgba[(static_cast<std::size_t>(y) * screen::pixel_width + x) * 4];
    return Rgb{p[0]} << 16 | Rgb{p[1]} << 8 | p[2];
}

bool stands_out(Rgb colour, Rgb background) {
    for (int shift : {16, 8, 0}) {
        const int difference =
            static_cast<int>(colour >> shift & 0xFF) - static_cast<int>(background >> shift & 0xFF);
        // One channel is enough: 0x000000 against 0x0000A8 differs by 168 in blue.
        if (std::abs(difference) >= least_contrast) return true;
    }
    return false;
}

// Every printable character by its glyph.
const std::map<Glyph, char>& characters_by_glyph() {
    static const std::map<Glyph, char> table = [] {
        std::map<Glyph, char> glyphs;
        // emplace keeps the first character if two glyphs share a mask.
        for (char ch = ' '; ch <= '~'; ++ch) glyphs.emplace(screen::glyph_of(ch), ch);
        return glyphs;
    }();
    return table;
}

char read_cell(std::span<const std::uint8_t> rgba, int left, int top) {
    // The colour most of the cell has: its background, as no glyph fills
    // half its cell.
    std::vector<std::pair<Rgb, int>> counts;
    for (int y = top; y < top + glyph_height; ++y) {
        for (int x = left; x < left + glyph_width; ++x) {
            const Rgb colour = pixel_at(rgba, x, y);
            auto known =
                std::find_if(counts.begin(), counts.end(), [&](auto& c) { return c.first == colour; });
            if (known == counts.end()) {
                counts.emplace_back(colour, 1);
            } else {
                ++known->second;
            }
        }
    }
    const Rgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first;

    Glyph mask{};
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width; ++x) {
            // The cell's leftmost pixel sets the top bit, 0x80.
            if (stands_out(pixel_at(rgba, left + x, top + y), background)) mask[y] |= 0x80 >> x;
        }
    }
    const auto& glyphs = characters_by_glyph();
    auto found = glyphs.find(mask);
    return found == glyphs.end() ? unreadable : found->second;
}

}  // namespace

std::vector<std::string> read_screen(std::span<const std::uint8_t> rgba) {
    // 640 × 480 × 4 = 1,228,800 bytes.
    if (rgba.size() != static_cast<std::size_t>(screen::pixel_width) * screen::pixel_height * 4) {
        throw std::invalid_argument("a picture of the screen is 640 by 480 pixels");
    }
    std::vector<std::string> text;
    for (int row = 0; row < screen::rows; ++row) {
        std::string line;
        for (int column = 0; column < screen::columns; ++column) {
            // The cell's top left pixel: column index 4 starts at x = 4 × glyph_width.
            line += read_cell(rgba, column * glyph_width, row * glyph_height);
        }
        // find_last_not_of gives npos on an all-space row, and npos + 1 wraps to 0, so that row
        // becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        text.push_back(std::move(line));
    }
    return text;
}

}  // namespace window_test
