#pragma once

namespace screen {

// A rectangle of pixels: a part of a window, counted from the window's top
// left corner, or a window's own place on the screen.
struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Where the 640 by 480 picture goes in a window of the given size (full
// screen included): as large as fits, one factor both ways so that cells
// keep their shape, centred; the rest of the window stays black. A window
// smaller than the picture shows all of it, smaller.
WindowRect picture_in_window(int window_width, int window_height);

// The window pixels that show the picture's pixel rows `top` up to (not
// including) `bottom` where the picture is placed at `picture`: widened to
// whole pixels, so that every pixel showing one of those rows is in it.
WindowRect rows_in_window(const WindowRect& picture, int top, int bottom);

}  // namespace screen
