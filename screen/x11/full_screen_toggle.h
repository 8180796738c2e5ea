#pragma once

#include <X11/Xlib.h>

#include "screen/full_screen.h"

namespace screen {

// Alt+Enter on X: a window manager that keeps windows full screen is asked
// to, as desktops expect; without one, the window is resized to the screen
// and back by requests of our own. Either way, each press toggles. Window
// thread only.
class FullScreenToggle {
public:
    FullScreenToggle(Display* display, Window window);

    void toggle();
    // The window's changes, as the connection tells them.
    void configured(const XConfigureEvent& event);

private:
    bool window_manager_keeps_full_screen();

    Display* display_;
    Window window_;
    Atom wm_state_;
    Atom wm_state_full_screen_;
    FullScreen full_screen_;
};

}  // namespace screen
