// The window manager that tests start, end and start again: each start
// returns once it takes windows, those already there and those that come
// after; each end returns once the windows are back on the bare screen.

// gtest before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <signal.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "tests/window/poll.h"
#include "tests/window/window_manager.h"
#include "tests/window/xvfb_server.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;

// Plain windows of the test's own, and where they stand.
class OwnWindows {
public:
    explicit OwnWindows(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
        if (!display_) throw std::runtime_error("cannot connect to X display " + display);
    }
    ~OwnWindows() { XCloseDisplay(display_); }
    OwnWindows(const OwnWindows&) = delete;
    OwnWindows& operator=(const OwnWindows&) = delete;

    Window map_new() {
        const Window window =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
        XMapWindow(display_, window);
        XSync(display_, False);
        return window;
    }

    // Shown in a frame of the manager's, or shown on the bare screen.
    bool framed(Window window) { return shown(window) && parent(window) != DefaultRootWindow(display_); }
    bool bare(Window window) { return shown(window) && parent(window) == DefaultRootWindow(display_); }

private:
    bool shown(Window window) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
    }
    Window parent(Window window) {
        Window root, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, window, &root, &parent, &children, &count);
        if (children) XFree(children);
        return parent;
    }

    Display* display_;
};

// By the signal that ends the manager.
class WindowManagerRestart : public testing::TestWithParam<int> {};

TEST_P(WindowManagerRestart, GivesTheWindowsBackAndTakesThemAgainWithNewOnes) {
    XvfbServer xvfb;
    OwnWindows windows(xvfb.display());
    WindowManager manager(xvfb.display());
    const Window first = windows.map_new();
    ASSERT_TRUE(poll_for(30s, 20ms, [&] { return windows.framed(first); }));

    manager.end(GetParam());
    EXPECT_TRUE(windows.bare(first));

    manager.start();
    EXPECT_TRUE(windows.framed(first)) << "a window already there";
    const Window second = windows.map_new();
    EXPECT_TRUE(poll_for(30s, 20ms, [&] { return windows.framed(second); })) << "a window mapped after";
}

INSTANTIATE_TEST_SUITE_P(EndedBy, WindowManagerRestart, testing::Values(SIGTERM, SIGKILL),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM ? "SIGTERM" : "SIGKILL";
                         });

}  // namespace
}  // namespace window_test
