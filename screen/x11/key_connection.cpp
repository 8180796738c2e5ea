#include "screen/x11/key_connection.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>

#include "screen/steady_system.h"
#include "screen/x11/exit_rules.h"
#include "screen/x11/keysym_meaning.h"

namespace screen {

namespace {

Display* open_display(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display) fail("cannot open a second connection to the display for the keyboard");
    return display;
}

// The keys down as X tells them, a bit a key number. The first byte, keys 0
// to 7, which X never gives a key, comes from Xlib unset.
Keyboard::KeysDown keys_down(const XKeymapEvent& keymap) {
    Keyboard::KeysDown down;
    for (unsigned key = 8; key < down.size(); ++key)
        down[key] = (keymap.key_vector[key / 8] >> (key % 8)) & 1;
    return down;
}

}  // namespace

KeyConnection::KeyConnection(const char* display_name, Window window, WindowSide& window_side)
    : display_(open_display(display_name)), keyboard_(window_side), full_screen_(display_, window) {
    // Xkb's detectable auto-repeat makes a held key presses only, and one
    // release at the end.
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(display_, True, &detectable);
    if (!detectable) fail("the display cannot tell held keys from pressed ones");
    // X tells the keys down whenever the pointer or the keyboard comes back
    // to the window: a key let go while the window was not looking.
    XSelectInput(display_, window,
                 KeyPressMask | KeyReleaseMask | FocusChangeMask | KeymapStateMask | StructureNotifyMask);
    XSync(display_, False);
}

KeyCommand KeyConnection::read_press(XKeyEvent key) {
    // Ctrl is left out of the lookup: Ctrl with a letter still gives the letter,
    // and Ctrl+Space no NUL.
    const unsigned state = key.state;
    key.state &= ~ControlMask;
    KeySym keysym = NoSymbol;
    char typed[8];
    XLookupString(&key, typed, sizeof typed, &keysym, nullptr);
    const auto meaning = key_meaning(keysym, state, key.keycode);
    return meaning ? keyboard_.press(key.keycode, *meaning) : KeyCommand::none;
}

void KeyConnection::read() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        switch (event.type) {
            case KeyPress:
                switch (read_press(event.xkey)) {
                    case KeyCommand::toggle_full_screen:
                        full_screen_.toggle();
                        break;
                    case KeyCommand::end_program:
                        end_process();
                    default:
                        break;
                }
                break;
            case KeyRelease:
                keyboard_.release(event.xkey.keycode);
                break;
            case ConfigureNotify:
            case ReparentNotify:
                full_screen_.configured(event.xany.serial);
                break;
            case FocusOut:
                keyboard_.forget_keys_down();
                break;
            case KeymapNotify:
                keyboard_.keys_down_now(keys_down(event.xkeymap));
                break;
            case DestroyNotify:
                fail("the window was destroyed by another program");
            default:
                break;
        }
    }
}

}  // namespace screen
