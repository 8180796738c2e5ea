/*
 * Sets WM_CLASS to the program name and its capitalised form, as set_window_class does, then sets
 * _NET_WM_PID to this process's id.
 */
#include "screen/x11/window_identity.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace screen {

void identify_window(Display* display, Window window, const char* program_name) {
    std::string name = program_name;
    std::string window_class = name;
    if (!window_class.empty()) window_class[0] = static_cast<char>(std::toupper(window_class[0]));
    XClassHint hint{name.data(), window_class.data()};
    XSetClassHint(display, window, &hint);

    // Xlib takes 32-bit items as longs.
    const long pid = getpid();
    // Format 32 with a count of 1 writes one item, and PropModeReplace drops any earlier value.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

}  // namespace screen
