#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen/page.h"

namespace screen {

constexpr int pixel_width = columns * 8;   // 640
constexpr int pixel_height = rows * 16;    // 480

// The standard 16-colour palette as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> palette;

// Draws a page as a 640 by 480 image, 4 bytes a pixel (red, green, blue,
// alpha), top row first.
std::vector<std::uint8_t> render_page(const Page& page);

}  // namespace screen
