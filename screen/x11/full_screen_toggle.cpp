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
      wm_state_(XInternAtom(display, "_NET_WM_STATE", False)),
      wm_state_full_screen_(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)),
      full_screen_(geometry_of(display, window)) {}

// A window manager that follows the desktop's common rules says so on the
// root window, and names a window of its own that names itself back, so
// that what a manager that has ended left behind is not believed.
bool FullScreenToggle::window_manager_keeps_full_screen() {
    const Window root = DefaultRootWindow(display_);
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    const auto manager = property_items(display_, root, check, XA_WINDOW);
    if (manager.empty() || property_items(display_, manager[0], check, XA_WINDOW) != manager) return false;
    const auto supported =
        property_items(display_, root, XInternAtom(display_, "_NET_SUPPORTED", False), XA_ATOM);
    return std::ranges::find(supported, wm_state_full_screen_) != supported.end();
}

void FullScreenToggle::toggle() {
    const bool ask_the_manager = window_manager_keeps_full_screen();
    full_screen_.toggle(NextRequest(display_));
    if (ask_the_manager) {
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
        const int x_screen = DefaultScreen(display_);
        const WindowRect wanted = full_screen_.full() ? WindowRect{0, 0, DisplayWidth(display_, x_screen),
                                                                   DisplayHeight(display_, x_screen)}
                                                      : full_screen_.windowed();
        XMoveResizeWindow(display_, window_, wanted.left, wanted.top, static_cast<unsigned>(wanted.width),
                          static_cast<unsigned>(wanted.height));
    }
    XFlush(display_);
}

void FullScreenToggle::configured(const XConfigureEvent& event) {
    full_screen_.configured({event.x, event.y, event.width, event.height}, event.serial);
}

}  // namespace screen
