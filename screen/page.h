#pragma once

#include <array>
#include <cstdint>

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

// Row and column count from 1, as the game speaks of them.
inline Cell& cell_at(Page& page, int row, int column) { return page[(row - 1) * columns + (column - 1)]; }
inline const Cell& cell_at(const Page& page, int row, int column) {
    return page[(row - 1) * columns + (column - 1)];
}

}  // namespace screen
