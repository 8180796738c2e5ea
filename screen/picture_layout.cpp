#include "screen/picture_layout.h"

#include <algorithm>
#include <numeric>

#include "screen/render.h"

namespace screen {
namespace {

// The picture's shape in its smallest whole pixels, 4 by 3: a picture of
// whole steps of it has exactly the shape.
constexpr int shape_unit = std::gcd(pixel_width, pixel_height);
constexpr int shape_width = pixel_width / shape_unit;
constexpr int shape_height = pixel_height / shape_unit;

}  // namespace

// The largest factor that fits, rather than the largest whole one: on the
// common 1366 by 768 and 1600 by 900 screens no whole factor above 1 fits,
// and full screen would leave the picture as small as the window was.
WindowRect picture_in_window(int window_width, int window_height) {
    const int steps = std::min(window_width / shape_width, window_height / shape_height);
    const int width = steps * shape_width;
    const int height = steps * shape_height;
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

WindowRect rows_in_window(const WindowRect& picture, int top, int bottom) {
    const int first = top * picture.height / pixel_height;
    const int end = (bottom * picture.height + pixel_height - 1) / pixel_height;
    return {picture.left, picture.top + first, picture.width, end - first};
}

}  // namespace screen
