/*
 * Reads the root window's EWMH properties through property_items. look follows the root's
 * _NET_SUPPORTING_WM_CHECK to the window it names and checks that this window names itself back.
 * It notes the serial of that second read, so that claims can pick out the BadWindow error raised
 * when the window is gone. forget_an_ended_manager runs look under a server grab and deletes a
 * stale root property, and supports searches _NET_SUPPORTED for an atom.
 */
#include "screen/x11/window_manager_check.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace screen {
namespace {

// The window property `name` of `window`, as 32-bit items: empty if it has
// none of that type; none if the window cannot be read.
std::optional<std::vector<unsigned long>> property_items(Display* display, Window window, Atom name,
                                                         Atom type) {
    Atom actual_type;
    int format;
    unsigned long count;
    unsigned long left;
    unsigned char* data = nullptr;
    // Reads at most 1024 items from offset 0 and does not delete the property; any items beyond
    // that are cut off.
    if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actual_type, &format, &count, &left,
                           &data) != Success) {
        return std::nullopt;
    }
    std::vector<unsigned long> items;
    // A missing property, or one of another type, still reads with Success, so it gives an empty
    // list rather than none.
    if (actual_type == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace

WindowManagerCheck::WindowManagerCheck(Display* display)
    : display_(display),
      check_(XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)),
      supported_(XInternAtom(display, "_NET_SUPPORTED", False)) {}

WindowManagerCheck::Manager WindowManagerCheck::look() {
    const auto named = property_items(display_, DefaultRootWindow(display_), check_, XA_WINDOW);
    if (!named || named->size() != 1) return Manager::none;
    // Noted first: its error comes while it waits for its reply.
    named_read_ = NextRequest(display_);
    const auto named_back = property_items(display_, named->front(), check_, XA_WINDOW);
    if (!named_back) return Manager::ended;
    // A named window that names another window, or nothing, counts as no manager.
    return named_back == named ? Manager::running : Manager::none;
}

bool WindowManagerCheck::supports(Atom hint) {
    const auto supported = property_items(display_, DefaultRootWindow(display_), supported_, XA_ATOM);
    return supported && std::ranges::find(*supported, hint) != supported->end();
}

void WindowManagerCheck::forget_an_ended_manager() {
    XGrabServer(display_);
    if (look() == Manager::ended) XDeleteProperty(display_, DefaultRootWindow(display_), check_);
    XUngrabServer(display_);
    // XSync waits until the server has done all of this, so the property is gone before the caller
    // goes on.
    XSync(display_, False);
}

bool WindowManagerCheck::claims(const XErrorEvent& error) const {
    return error.display == display_ && error.error_code == BadWindow && error.serial == named_read_;
}

}  // namespace screen
