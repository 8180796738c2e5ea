/*
 * Wraps one Xlib connection that tests use to find a window by title and read its place, framing,
 * properties and pixels, to ask it to close, and to count its key events. Screenshots go through
 * one shared-memory segment held in shared_, which is rebuilt whenever a different size is asked
 * for, and rgba_of turns the server's pixel layout into RGBA bytes. The constructor installs a
 * process-wide error handler that does nothing, so a request on a vanished window shows up only as
 * a failed call. The whole-window screenshot clips the window to the screen and then calls the
 * rectangle overload. watch_keys must run before count_key_events can see any events.
 */
#include "tests/window/x11_window.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace window_test {
namespace {

// Xlib's default handler ends the process on any error, among them a window
// that closed while we looked at it.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// A pixel's colour field, found by its mask, scaled to 0 to 255.
class Channel {
public:
    // shift_ is the mask's lowest set bit and max_ the field's largest value: mask 0xFF00 gives
    // shift 8 and max 0xFF; a zero mask gives shift 0 and max 0.
    explicit Channel(unsigned long mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_) {}
    std::uint8_t operator()(unsigned long pixel) const {
        // A channel the visual lacks reads as 0, and the division below never sees zero.
        if (max_ == 0) return 0;
        const unsigned long value = (pixel & mask_) >> shift_;
        // An 8-bit field is taken as it is; other widths are stretched, e.g. a 5-bit field (max
        // 31) turns 31 into 255 and 16 into 16*255/31 = 131.
        return static_cast<std::uint8_t>(max_ == 255 ? value : value * 255 / max_);
    }

private:
    unsigned long mask_;
    int shift_;
    unsigned long max_;
};

// 4 bytes a pixel: red, green, blue, alpha 255. Pixels of 32 bits in this
// machine's byte order, as 24-bit screens have them, are read in place: far
// quicker than through XGetPixel.
std::vector<std::uint8_t> rgba_of(XImage* image) {
    const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
    const int native_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    // Only 32-bit pixels stored in this machine's byte order can be read as uint32 words; every
    // other layout falls back to XGetPixel.
    const bool words = image->bits_per_pixel == 32 && image->byte_order == native_order;
    // The product is taken in size_t so large images cannot overflow int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image->width) * image->height * 4);
    std::uint8_t* out = rgba.data();
    for (int row = 0; row < image->height; ++row) {
        // Rows advance by bytes_per_line, which may include padding past width * 4; line is only
        // read when words is set.
        const auto* line = reinterpret_cast<const std::uint32_t*>(image->data + row * image->bytes_per_line);
        for (int column = 0; column < image->width; ++column) {
            const unsigned long pixel = words ? line[column] : XGetPixel(image, column, row);
            *out++ = red(pixel);
            *out++ = green(pixel);
            *out++ = blue(pixel);
            *out++ = 0xFF;
        }
    }
    return rgba;
}

}  // namespace

X11Connection::X11Connection(const std::string& display) {
    // The handler is global to the process and is set before the display is opened, so errors
    // raised while connecting are caught as well.
    XSetErrorHandler(ignore_error);
    display_ = XOpenDisplay(display.c_str());
    if (!display_) throw std::runtime_error("cannot connect to X display " + display);
}

// The picture is taken into memory shared with the X server: through the
// connection a whole window takes over 10 ms of both sides' time, which
// tests that look 50 times a second, and the benchmarks' timings, would feel.
struct X11Connection::SharedImage {
    SharedImage(Display* display, Screen* screen, int width, int height) : display(display) {
        // With null data this only lays out the image, giving bytes_per_line for the segment's
        // size; the memory is attached below.
        image = XShmCreateImage(display, DefaultVisualOfScreen(screen), DefaultDepthOfScreen(screen), ZPixmap,
                                nullptr, &segment, width, height);
        if (!image) throw std::runtime_error("cannot make an image in shared memory");
        const auto size = static_cast<std::size_t>(image->bytes_per_line) * height;
        segment.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        void* memory = segment.shmid < 0 ? nullptr : shmat(segment.shmid, nullptr, 0);
        // shmat reports failure as (void*)-1; a failed shmget never reaches shmat.
        if (memory == nullptr || memory == reinterpret_cast<void*>(-1)) {
            if (segment.shmid >= 0) shmctl(segment.shmid, IPC_RMID, nullptr);
            XDestroyImage(image);
            throw std::runtime_error("cannot share memory with the X server");
        }
        // The segment and the image share one address, so what XShmGetImage writes is what rgba_of
        // reads.
        segment.shmaddr = image->data = static_cast<char*>(memory);
        segment.readOnly = False;
        XShmAttach(display, &segment);
        // Waits until the server has processed the attach, so the removal mark below comes only
        // after both sides hold the segment.
        XSync(display, False);
        // Gone once both sides have let go, however this process ends.
        shmctl(segment.shmid, IPC_RMID, nullptr);
    }
    ~SharedImage() {
        // The server lets go and is synced before this process detaches, so it never writes into
        // memory that is already gone.
        XShmDetach(display, &segment);
        XSync(display, False);
        shmdt(segment.shmaddr);
        // XDestroyImage would otherwise free the shared memory as if it were heap memory.
        image->data = nullptr;
        XDestroyImage(image);
    }

    Display* display;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
};

X11Connection::~X11Connection() {
    // The shared image's destructor talks to the display, so it must go before the connection
    // closes.
    shared_.reset();
    XCloseDisplay(display_);
}

std::optional<Window> X11Connection::find_window(const std::string& title) {
    return find_below(DefaultRootWindow(display_), title);
}

// Depth-first in the order XQueryTree gives, stopping at the first match; subtrees of windows that
// are not viewable are skipped.
std::optional<Window> X11Connection::find_below(Window parent, const std::string& title) {
    Window root, unused_parent;
    Window* children = nullptr;
    unsigned count = 0;
    // A window that is already gone yields nothing.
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

std::optional<screen::WindowRect> X11Connection::place(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return std::nullopt;
    int x = 0, y = 0;
    Window unused_child;
    // Translating (-border, -border) gives the border's outer corner: border 2 with the inside at
    // (100, 50) gives (98, 48).
    if (!XTranslateCoordinates(display_, window, attributes.root, -attributes.border_width,
                               -attributes.border_width, &x, &y, &unused_child)) {
        return std::nullopt;
    }
    return screen::WindowRect{x, y, attributes.width, attributes.height};
}

bool X11Connection::shown_unframed(Window window) { return shown(display_, window, false); }

bool shown(Display* display, Window window, bool framed) {
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    // Only the parent is needed; the list of children is freed at once.
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    XWindowAttributes attributes;
    // framed false requires the window's parent to be the root itself.
    return (parent != root) == framed && XGetWindowAttributes(display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

void X11Connection::resize(Window window, int width, int height) {
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // The sync makes the resize done by the time this returns.
    XSync(display_, False);
}

X11Connection::Image X11Connection::screenshot(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    int x = 0, y = 0;
    Window unused_child;
    if (!XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &unused_child)) return {};
    // Clipping example on a 1280-wide screen: a 640-wide window at x = -30 gives left 30 and right
    // 640; at x = 1000 it gives right 280.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(attributes.width, WidthOfScreen(attributes.screen) - x);
    const int bottom = std::min(attributes.height, HeightOfScreen(attributes.screen) - y);
    // A window that lies wholly off the screen gives an empty image.
    if (right <= left || bottom <= top) return {};
    return screenshot(window, left, top, right - left, bottom - top);
}

X11Connection::Image X11Connection::screenshot(Window window, int left, int top, int width, int height) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    int x = 0, y = 0;
    Window unused_child;
    if (!XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &unused_child)) return {};
    // The segment is reused for the same size; the old one is released before a new one is made,
    // so at most one exists at a time.
    if (!shared_ || shared_->image->width != width || shared_->image->height != height) {
        shared_.reset();
        shared_ = std::make_unique<SharedImage>(display_, attributes.screen, width, height);
    }
    // The pixels are read from the root at the window's place, so anything covering the window is
    // captured too.
    if (!XShmGetImage(display_, attributes.root, shared_->image, x + left, y + top, AllPlanes)) return {};
    // The whole window's size is reported next to the rectangle that was read.
    return {attributes.width, attributes.height, left, top, width, height, rgba_of(shared_->image)};
}

void X11Connection::request_close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, X sends the event to the client that created the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    // No reply is awaited, so a flush is enough to send the request.
    XFlush(display_);
}

std::string X11Connection::icon_name(Window window) {
    char* name = nullptr;
    std::string found;
    if (XGetIconName(display_, window, &name) && name) found = name;
    // Freed even when the call failed but still set name.
    if (name) XFree(name);
    return found;
}

std::pair<std::string, std::string> X11Connection::window_class(Window window) {
    XClassHint hint{};
    std::pair<std::string, std::string> found;
    if (XGetClassHint(display_, window, &hint)) found = {hint.res_name, hint.res_class};
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return found;
}

std::optional<unsigned long> X11Connection::process_id(Window window) {
    const auto items = property_items(window, "_NET_WM_PID", XA_CARDINAL);
    if (items.size() != 1) return std::nullopt;
    return items[0];
}

bool X11Connection::managed(Window window) {
    const auto windows = property_items(DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW);
    return std::ranges::find(windows, window) != windows.end();
}

bool X11Connection::managed_full_screen(Window window) {
    const auto states = property_items(window, "_NET_WM_STATE", XA_ATOM);
    return std::ranges::find(states, XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False)) !=
           states.end();
}

// At most 64 32-bit items are requested, so longer lists are cut short; Xlib hands format-32 data
// back as an array of long, hence unsigned long.
std::vector<unsigned long> X11Connection::property_items(Window window, const char* name, Atom type) {
    Atom actual_type;
    int format;
    unsigned long count, left;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 64, False, type,
                           &actual_type, &format, &count, &left, &data) == Success &&
        actual_type == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

void X11Connection::watch_keys(Window window) {
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(display_, True, &detectable);
    if (!detectable) throw std::runtime_error("the display cannot tell held keys from pressed ones");
    XSelectInput(display_, window, KeyPressMask | KeyReleaseMask);
    // Watching from here on: keys sent after this return are seen.
    XSync(display_, False);
}

void X11Connection::count_key_events(const std::string& key_name, KeyTally& tally) {
    // An unknown name gives keycode 0, which no key event carries, so nothing is counted.
    const KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(key_name.c_str()));
    // Takes only events that have already arrived and never blocks.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == KeyPress && event.xkey.keycode == key) ++tally.presses;
        if (event.type == KeyRelease && event.xkey.keycode == key) tally.released = true;
    }
}

}  // namespace window_test
