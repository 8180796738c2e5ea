// Where the picture goes in a window of any size, and which window pixels
// show a band of its rows.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "screen/picture_layout.h"

namespace screen {

// In WindowRect's namespace, where GoogleTest looks for it.
static void PrintTo(const WindowRect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at " << rect.left << "," << rect.top;
}

namespace {

TEST(PictureLayout, ThePictureKeepsItsShapeCentredInAnyWindow) {
    struct Case {
        int window_width;
        int window_height;
        WindowRect picture;
    };
    const std::vector<Case> cases{
        {640, 480, {0, 0, 640, 480}},        // the window as it opens: pixel for pixel
        {1920, 1080, {240, 0, 1440, 1080}},  // wide screens: as high as the screen
        {2560, 1440, {320, 0, 1920, 1440}},
        {1366, 768, {171, 0, 1024, 768}},
        {1280, 1024, {0, 32, 1280, 960}},  // a screen taller than the picture
        {1280, 960, {0, 0, 1280, 960}},
        {1280, 600, {240, 0, 800, 600}},  // a resized window
        {643, 483, {1, 1, 640, 480}},     // the shape is kept, the spare pixels shared out
        {641, 2000, {0, 760, 640, 480}},
        {320, 240, {0, 0, 320, 240}},  // smaller than the picture: all of it, smaller
        {500, 700, {0, 162, 500, 375}},
        {3, 2, {1, 1, 0, 0}},  // too small for any of it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture_in_window(c.window_width, c.window_height), c.picture)
            << "window " << c.window_width << "x" << c.window_height;
    }
}

TEST(PictureLayout, ABandOfRowsCoversEveryWindowPixelThatShowsThem) {
    struct Case {
        WindowRect picture;
        int top;
        int bottom;
        WindowRect band;
    };
    const std::vector<Case> cases{
        {{0, 0, 640, 480}, 80, 96, {0, 80, 640, 16}},  // pixel for pixel
        {{0, 0, 640, 480}, 0, 480, {0, 0, 640, 480}},
        {{0, 32, 1280, 960}, 80, 96, {0, 192, 1280, 32}},      // doubled, below a black band
        {{240, 0, 1440, 1080}, 80, 96, {240, 180, 1440, 36}},  // 2.25 times
        {{240, 0, 1440, 1080}, 16, 32, {240, 36, 1440, 36}},
        {{171, 0, 1024, 768}, 80, 176, {171, 128, 1024, 154}},  // 1.6 times: 281.6 rounded up
        {{171, 0, 1024, 768}, 464, 480, {171, 742, 1024, 26}},  // 742.4 down, to the last row
        {{0, 162, 500, 375}, 80, 96, {0, 224, 500, 13}},        // smaller: 62.5 down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows_in_window(c.picture, c.top, c.bottom), c.band)
            << "rows " << c.top << " to " << c.bottom;
    }
}

}  // namespace
}  // namespace screen
