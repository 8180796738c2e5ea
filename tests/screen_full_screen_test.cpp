// Alt+Enter's full screen: every press toggles, by a window manager that
// keeps windows full screen or by the window's own requests, as managers
// come and go; and the window goes back to where it stood, however late the
// news of earlier requests comes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/full_screen.h"

namespace screen {
namespace {

constexpr WindowRect opened{10, 20, 640, 480};
constexpr WindowRect whole_screen{0, 0, 1920, 1080};

using Way = FullScreen::Way;

TEST(FullScreen, EachPressIsCarriedOutByWhoCanUndoIt) {
    struct Press {
        bool manager_runs;
        Way way;
        bool full;
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
    };
    const std::vector<Case> cases{
        {"no manager", {{false, Way::own_requests, true}, {false, Way::own_requests, false}}},
        {"a manager", {{true, Way::manager, true}, {true, Way::manager, false}}},
        {"a manager that starts while the window fills the screen by its own requests",
         {{false, Way::own_requests, true},
          {true, Way::own_requests, false},
          {true, Way::manager, true},
          {true, Way::manager, false}}},
        {"a manager that ends while the window has its own size",
         {{true, Way::manager, true}, {true, Way::manager, false}, {false, Way::own_requests, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FullScreen full_screen{opened, whole_screen};
        unsigned long request = 100;
        for (const Press& press : c.presses) {
            SCOPED_TRACE("request " + std::to_string(request));
            EXPECT_EQ(full_screen.toggle(request++, press.manager_runs), press.way);
            EXPECT_EQ(full_screen.full(), press.full);
        }
        EXPECT_EQ(full_screen.place(), full_screen.full() ? whole_screen : opened);
    }
}

// A manager that ends while it keeps the window full screen leaves the
// window as it chooses: the next press, the window's own, toggles from there.
TEST(FullScreen, AManagerThatEndsWhileTheWindowIsFullLeavesItAsItChooses) {
    struct Case {
        const char* what;
        WindowRect left;
        bool full;
        WindowRect place;
        WindowRect place_after;
    };
    const WindowRect given_back{9, 0, 640, 480};
    const std::vector<Case> cases{
        {"left full", whole_screen, false, opened, whole_screen},
        {"given back its size", given_back, true, whole_screen, given_back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FullScreen full_screen{opened, whole_screen};
        full_screen.toggle(100, true);
        full_screen.configured(whole_screen, 100);
        full_screen.configured(c.left, 100);
        EXPECT_EQ(full_screen.toggle(101, false), Way::own_requests);
        EXPECT_EQ(full_screen.full(), c.full);
        EXPECT_EQ(full_screen.place(), c.place);
        full_screen.toggle(102, false);
        EXPECT_EQ(full_screen.place(), c.place_after) << "the press after";
    }
}

TEST(FullScreen, PressesFasterThanTheWindowChangesStillAlternate) {
    FullScreen full_screen{opened, whole_screen};
    // Presses whose requests are numbered from 100, and the news of each
    // request coming in between, late: the full screen of 100 told after the
    // press that went back, while the next press goes full screen again.
    full_screen.toggle(100, false);
    full_screen.toggle(101, false);
    full_screen.configured(whole_screen, 100);
    full_screen.toggle(102, false);
    full_screen.configured(opened, 101);
    full_screen.configured(whole_screen, 102);
    EXPECT_TRUE(full_screen.full());
    full_screen.toggle(103, false);
    EXPECT_FALSE(full_screen.full());
    EXPECT_EQ(full_screen.windowed(), opened) << "the full screen's size taken for the window's own";
}

TEST(FullScreen, GoesBackToWhereTheWindowWasMovedOrResized) {
    FullScreen full_screen{opened, whole_screen};
    const WindowRect moved{300, 200, 800, 600};
    full_screen.configured(moved, 7);
    full_screen.toggle(8, false);
    full_screen.configured(whole_screen, 8);
    EXPECT_EQ(full_screen.windowed(), moved) << "full screen is not the window's own place";
    full_screen.toggle(9, false);
    EXPECT_EQ(full_screen.windowed(), moved);

    const WindowRect resized{300, 200, 700, 500};
    full_screen.configured(whole_screen, 8);  // news from before the last press
    full_screen.configured(moved, 9);
    full_screen.configured(resized, 12);
    EXPECT_EQ(full_screen.windowed(), resized);
}

}  // namespace
}  // namespace screen
