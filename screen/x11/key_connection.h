#pragma once

#include <X11/Xlib.h>

#include "screen/keyboard.h"
#include "screen/x11/full_screen_toggle.h"

namespace screen {

// A connection of our own to the window's keys: freeglut reports neither
// Pause, Break and the lock keys nor held keys as X sends them, and X lets
// more than one client take a window's key events. Alt+Enter's full screen
// is carried out on it too, where the window's changes can be told apart
// from the requests that made them. Window thread only; the
// process's end closes it.
class KeyConnection {
public:
    // Fails the process when the display cannot be reached again or cannot
    // tell held keys from pressed ones.
    KeyConnection(const char* display_name, Window window, WindowSide& window_side);
    KeyConnection(const KeyConnection&) = delete;
    KeyConnection& operator=(const KeyConnection&) = delete;

    // What poll() watches for events.
    int fd() const { return ConnectionNumber(display_); }
    // Whether events wait to be read; sends what waits to be sent.
    bool pending() { return XPending(display_) > 0; }
    // Reads every waiting event: keys into the Screen, full screen and the
    // program's end carried out.
    void read();
    // Whether an X error is one that Alt+Enter recovers from.
    bool claims(const XErrorEvent& error) const { return full_screen_.claims(error); }

private:
    KeyCommand read_press(XKeyEvent key);

    Display* display_;
    Keyboard keyboard_;
    FullScreenToggle full_screen_;
};

}  // namespace screen
