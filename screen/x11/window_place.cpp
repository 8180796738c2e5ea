#include "screen/x11/window_place.h"

namespace screen {

void place_in_sight(Display* display, Window window) {
    // A window manager is the client that takes the requests of the root's
    // children, however it names itself.
    XWindowAttributes root;
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    if (root.all_event_masks & SubstructureRedirectMask) return;
    XMoveWindow(display, window, 0, 0);
    // Done before Alt+Enter's connection reads the place to come back to.
    XSync(display, False);
}

}  // namespace screen
