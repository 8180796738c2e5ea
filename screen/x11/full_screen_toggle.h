#pragma once

#include <X11/Xlib.h>

#include "screen/full_screen.h"
#include "screen/x11/window_manager_check.h"

namespace screen {

// Alt+Enter on X, as the FullScreen rules decide: each press toggles.
// Window thread only.
class FullScreenToggle {
public:
    FullScreenToggle(Display* display, Window window);

    void toggle();
    // The window was moved or resized, or put in or out of a manager's
    // frame, as the connection tells after our request numbered `serial`.
    void configured(unsigned long serial);
    // Whether `error` came of reading what a window manager that has ended
    // left behind, which the toggle then takes for no manager.
    bool claims(const XErrorEvent& error) const { return window_manager_.claims(error); }

private:
    bool window_manager_keeps_full_screen();

    Display* display_;
    Window window_;
    Atom wm_state_;
    Atom wm_state_full_screen_;
    WindowManagerCheck window_manager_;
    FullScreen full_screen_;
};

}  // namespace screen
