#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "screen/page.h"

namespace screen {

constexpr int pixel_width = columns * 8;  // 640
constexpr int pixel_height = rows * 16;   // 480

// The standard 16-colour palette as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> palette;

// Draws a page as a 640 by 480 image, 4 bytes a pixel (red, green, blue,
// alpha), top row first.
std::vector<std::uint8_t> render_page(const Page& page);

// The same for text rows `first` to `last` alone (counted from 1): an image
// 640 pixels wide and 16 high a row.
std::vector<std::uint8_t> render_rows(const Page& page, int first, int last);

// The first and last text rows (counted from 1) in which two pages differ:
// the band a window draws again. None if they show the same.
struct RowBand {
    int first = 0;
    int last = 0;
    bool operator==(const RowBand&) const = default;
};
std::optional<RowBand> changed_rows(const Page& before, const Page& after);

}  // namespace screen
