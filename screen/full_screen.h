#pragma once

#include "screen/picture_layout.h"

namespace screen {

// Alt+Enter's full screen where the window itself must do it, with no window
// manager to ask: the window is made as large as the screen, then given back
// the place it had, however fast the presses come. The window's changes are
// told after the requests that made them, each with the serial number of the
// last request of ours seen by then; one seen before the last toggle's
// request is old news, and must not be taken for the place to go back to.
// Window thread only.
class FullScreen {
public:
    // The window's place, its border's outer corner first.
    explicit FullScreen(WindowRect windowed) : windowed_(windowed) {}

    // Alt+Enter, carried out by our request numbered `request`.
    void toggle(unsigned long request);
    bool full() const { return full_; }
    // Where the window goes back to.
    WindowRect windowed() const { return windowed_; }
    // The window has this geometry since our request numbered `serial`.
    void configured(WindowRect geometry, unsigned long serial);

private:
    bool full_ = false;
    WindowRect windowed_;
    unsigned long last_toggle_ = 0;
};

}  // namespace screen
