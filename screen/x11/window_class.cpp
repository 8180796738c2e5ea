/*
 * Sets WM_CLASS to the name as given and, as class, that name with its first byte upper-cased:
 * "game" gives "Game".
 */
#include "screen/x11/window_class.h"

#include <X11/Xutil.h>

#include <cctype>
#include <string>

namespace screen {

void set_window_class(Display* display, Window window, const char* program_name) {
    std::string name = program_name;
    std::string window_class = name;
    if (!window_class.empty()) window_class[0] = static_cast<char>(std::toupper(window_class[0]));
    // The copies supply the non-const char pointers that XClassHint holds.
    XClassHint hint{name.data(), window_class.data()};
    XSetClassHint(display, window, &hint);
}

}  // namespace screen
