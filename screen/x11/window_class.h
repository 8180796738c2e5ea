#pragma once

#include <X11/Xlib.h>

namespace screen {

// Names the window's program and class (WM_CLASS) as X clients do, by which
// a desktop names, groups and remembers its windows: the program's name, and
// the same with a capital initial.
void set_window_class(Display* display, Window window, const char* program_name);

}  // namespace screen
