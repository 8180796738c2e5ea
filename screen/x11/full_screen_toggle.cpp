#include "screen/x11/full_screen_toggle.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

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

// The window property `name` of `window`, as 32-bit items; empty if none.
std::vector<unsigned long> property_items(Display* display, Window window, Atom name, Atom type) {
    Atom actual_type;
    int format;
    unsigned long count;
    unsigned long left;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actual_type, &format, &count, &left,
                           &data) == Success &&
        actual_type == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace

FullScreenToggle::FullScreenToggle(Display* display, Window window)
    : display_(display),
      window_(window),
      wm_check_(XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)),
      supported_(XInternAtom(display, "_NET_SUPPORTED", False)),
      wm_state_(XInternAtom(display, "_NET_WM_STATE", False)),
      wm_state_full_screen_(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)),
      full_screen_(geometry_of(display, window), {0, 0, DisplayWidth(display, DefaultScreen(display)),
                                                  DisplayHeight(display, DefaultScreen(display))}) {}

// A window manager that follows the desktop's common rules says so on the
// root window, and names a window of its own that names itself back. One
// that has ended leaves the root's word behind, naming a window that is
// gone: reading that window is an X error, claimed here and not fatal.
bool FullScreenToggle::window_manager_keeps_full_screen() {
    const Window root = DefaultRootWindow(display_);
    const auto manager = property_items(display_, root, wm_check_, XA_WINDOW);
    if (manager.empty()) return false;
    // Noted first: its error comes while it waits for its reply.
    manager_read_ = NextRequest(display_);
    const auto named_back = property_items(display_, manager[0], wm_check_, XA_WINDOW);
    if (named_back != manager) return false;
    const auto supported = property_items(display_, root, supported_, XA_ATOM);
    return std::ranges::find(supported, wm_state_full_screen_) != supported.end();
}

bool FullScreenToggle::claims(const XErrorEvent& error) const {
    return error.display == display_ && error.error_code == BadWindow && error.serial == manager_read_;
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
