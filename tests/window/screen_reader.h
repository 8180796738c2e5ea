#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace window_test {

// What a cell that looks like no glyph reads as.
inline constexpr char unreadable = '\x7f';

// The text a picture of the whole 640 by 480 character screen shows (4 bytes
// a pixel: red, green, blue, alpha; top row first): its 30 rows of 80 cells,
// trailing spaces removed. A cell reads as the printable ASCII character
// whose glyph has exactly the cell's foreground pixels: those that stand out
// from the colour most of the cell has. Colours matter no further, so text
// reads the same in any pair of them. Throws if the picture has another size.
std::vector<std::string> read_screen(std::span<const std::uint8_t> rgba);

}  // namespace window_test
