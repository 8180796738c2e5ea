#include "screen/x11/full_screen_toggle.h"

namespace screen {
namespace {

WindowRect geometry_of(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child;
    XTranslateCoordinates(display, window, attributes.root, -attributes.border_width,
                          -attributes.border_width, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

}  // namespace

FullScreenToggle::FullScreenToggle(Display* display, Window window)
    : display_(display),
      window_(window),
      wm_state_(XInternAtom(display, "_NET_WM_STATE", False)),
      wm_state_full_screen_(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)),
      window_manager_(display),
      full_screen_(geometry_of(display, window), {0, 0, DisplayWidth(display, DefaultScreen(display)),
                                                  DisplayHeight(display, DefaultScreen(display))}) {}

// A window manager that has ended is as none: the window's own requests
// carry the press.
bool FullScreenToggle::window_manager_keeps_full_screen() {
    return window_manager_.look() == WindowManagerCheck::Manager::running &&
           window_manager_.supports(wm_state_full_screen_);
}

void FullScreenToggle::toggle() {
    const bool manager_runs = window_manager_keeps_full_screen();
    if (full_screen_.toggle(NextRequest(display_), manager_runs) == FullScreen::Way::manager) {
        // Asked to add or remove rather than to toggle, so that presses that
        // come faster than the manager answers still alternate.
        constexpr long remove = 0;
        constexpr long add = 1;
        constexpr long from_an_application = 1;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = wm_state_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = full_screen_.full() ? add : remove;
        event.xclient.data.l[1] = static_cast<long>(wm_state_full_screen_);
        event.xclient.data.l[3] = from_an_application;
        XSendEvent(display_, DefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        const WindowRect wanted = full_screen_.place();
        XMoveResizeWindow(display_, window_, wanted.left, wanted.top, static_cast<unsigned>(wanted.width),
                          static_cast<unsigned>(wanted.height));
    }
    XFlush(display_);
}

// A window in a manager's frame is told its place in the frame, and is told
// nothing of its place when the frame lets it go: its place on the screen
// is asked for.
void FullScreenToggle::configured(unsigned long serial) {
    full_screen_.configured(geometry_of(display_, window_), serial);
}

}  // namespace screen
