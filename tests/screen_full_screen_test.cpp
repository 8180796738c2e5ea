// Alt+Enter's full screen where the window does it itself: every press
// toggles, and the window goes back to where it stood, however late the
// news of earlier requests comes.

#include <gtest/gtest.h>

#include "screen/full_screen.h"

namespace screen {
namespace {

constexpr WindowRect opened{10, 20, 640, 480};
constexpr WindowRect whole_screen{0, 0, 1920, 1080};

TEST(FullScreen, PressesFasterThanTheWindowChangesStillAlternate) {
    FullScreen full_screen{opened};
    // Presses whose requests are numbered from 100, and the news of each
    // request coming in between, late: the full screen of 100 told after the
    // press that went back, while the next press goes full screen again.
    full_screen.toggle(100);
    full_screen.toggle(101);
    full_screen.configured(whole_screen, 100);
    full_screen.toggle(102);
    full_screen.configured(opened, 101);
    full_screen.configured(whole_screen, 102);
    EXPECT_TRUE(full_screen.full());
    full_screen.toggle(103);
    EXPECT_FALSE(full_screen.full());
    EXPECT_EQ(full_screen.windowed(), opened) << "the full screen's size taken for the window's own";
}

TEST(FullScreen, GoesBackToWhereTheWindowWasMovedOrResized) {
    FullScreen full_screen{opened};
    const WindowRect moved{300, 200, 800, 600};
    full_screen.configured(moved, 7);
    full_screen.toggle(8);
    full_screen.configured(whole_screen, 8);
    EXPECT_EQ(full_screen.windowed(), moved) << "full screen is not the window's own place";
    full_screen.toggle(9);
    EXPECT_EQ(full_screen.windowed(), moved);

    const WindowRect resized{300, 200, 700, 500};
    full_screen.configured(whole_screen, 8);  // news from before the last press
    full_screen.configured(moved, 9);
    full_screen.configured(resized, 12);
    EXPECT_EQ(full_screen.windowed(), resized);
}

}  // namespace
}  // namespace screen
