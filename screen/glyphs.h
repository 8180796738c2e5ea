#pragma once

#include <array>
#include <cstdint>

namespace screen {

constexpr int glyph_width = 8;
constexpr int glyph_height = 16;

// The 16 pixel rows of a character's glyph, leftmost pixel in the high bit.
// Characters outside ASCII, and control characters, are blank.
using Glyph = std::array<std::uint8_t, glyph_height>;
const Glyph& glyph_of(char ch);

}  // namespace screen
