#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace screen {

constexpr int columns = 80;
constexpr int rows = 30;

// One character cell: the character and its two colours (0 to 15).
struct Cell {
    char ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The picture of one screen page, row by row; plain data, copied freely.
using Page = std::array<Cell, columns * rows>;

// Whether two pages show the same. A cell is three bytes with no padding, so
// the pages compare as bytes: several times quicker than cell by cell, and
// the command input compares a page every pass.
static_assert(std::has_unique_object_representations_v<Cell>);
inline bool same_picture(const Page& a, const Page& b) {
    return std::memcmp(a.data(), b.data(), sizeof(Page)) == 0;
}

// Row and column count from 1, as the game speaks of them.
inline Cell& cell_at(Page& page, int row, int column) { return page[(row - 1) * columns + (column - 1)]; }
inline const Cell& cell_at(const Page& page, int row, int column) {
    return page[(row - 1) * columns + (column - 1)];
}

}  // namespace screen
