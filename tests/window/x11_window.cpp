#include "tests/window/x11_window.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace window_test {
namespace {

// Xlib's default handler ends the process on any error, among them a window
// that closed while we looked at it.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// Scales a pixel's colour field, found by its mask, to 0 to 255.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

X11Connection::X11Connection(const std::string& display) {
    XSetErrorHandler(ignore_error);
    display_ = XOpenDisplay(display.c_str());
    if (!display_) throw std::runtime_error("cannot connect to X display " + display);
}

X11Connection::~X11Connection() { XCloseDisplay(display_); }

std::optional<Window> X11Connection::find_window(const std::string& title) {
    return find_below(DefaultRootWindow(display_), title);
}

std::optional<Window> X11Connection::find_below(Window parent, const std::string& title) {
    Window root, unused_parent;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, parent, &root, &unused_parent, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) {
            continue;
        }
        char* name = nullptr;
        if (XFetchName(display_, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (!found) found = find_below(children[i], title);
    }
    if (children) XFree(children);
    return found;
}

void X11Connection::move_to_corner(Window window) {
    XMoveWindow(display_, window, 0, 0);
    XFlush(display_);
}

X11Connection::Image X11Connection::screenshot(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    int x = 0, y = 0;
    Window unused_child;
    if (!XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &unused_child)) return {};
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(attributes.width, WidthOfScreen(attributes.screen) - x);
    const int bottom = std::min(attributes.height, HeightOfScreen(attributes.screen) - y);
    if (right <= left || bottom <= top) return {};
    XImage* image = XGetImage(display_, attributes.root, x + left, y + top, right - left, bottom - top,
                              AllPlanes, ZPixmap);
    if (!image) return {};
    Image result{left, top, image->width, image->height, {}};
    result.rgba.reserve(static_cast<std::size_t>(image->width) * image->height * 4);
    for (int row = 0; row < image->height; ++row) {
        for (int column = 0; column < image->width; ++column) {
            unsigned long pixel = XGetPixel(image, column, row);
            result.rgba.push_back(channel(pixel, image->red_mask));
            result.rgba.push_back(channel(pixel, image->green_mask));
            result.rgba.push_back(channel(pixel, image->blue_mask));
            result.rgba.push_back(0xFF);
        }
    }
    XDestroyImage(image);
    return result;
}

void X11Connection::request_close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

}  // namespace window_test
