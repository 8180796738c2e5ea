#pragma once

#include "screen/picture_layout.h"

namespace screen {

// Alt+Enter's full screen: a window manager that keeps windows full screen
// is asked to, as desktops expect; without one, the window is made as large
// as the screen, then given back the place it had, however fast the presses
// come. The window's changes are told after the requests that made them,
// each with the serial number of the last request of ours seen by then; one
// seen before the last toggle's request is old news, and must not be taken
// for the place to go back to. Window thread only.
class FullScreen {
public:
    // Who carries a press out.
    enum class Way { manager, own_requests };

    // The window's place, its border's outer corner first, and the screen's.
    FullScreen(WindowRect windowed, WindowRect screen) : windowed_(windowed), screen_(screen) {}

    // Alt+Enter, carried out by our request numbered `request`, while a
    // window manager that keeps windows full screen runs or not. Gives who
    // carries it out: the manager when one runs, but for a full screen made
    // by the window's own requests, which they undo.
    Way toggle(unsigned long request, bool manager_runs);
    bool full() const { return full_; }
    // Where the window goes back to.
    WindowRect windowed() const { return windowed_; }
    // Where the window's own requests put it: the whole screen, or back.
    WindowRect place() const { return full_ ? screen_ : windowed_; }
    // The window has this geometry since our request numbered `serial`.
    void configured(WindowRect geometry, unsigned long serial);

private:
    bool full_ = false;
    bool by_manager_ = false;
    WindowRect windowed_;
    WindowRect screen_;
    WindowRect latest_ = windowed_;
    unsigned long last_toggle_ = 0;
};

}  // namespace screen
