#pragma once

#include <X11/Xlib.h>

namespace screen {

// Tells the desktop whose window it is, as X clients do: the program and its
// class (WM_CLASS), by which a desktop names, groups and remembers its
// windows: the program's name, and the same with a capital initial; and the
// process (_NET_WM_PID), which a desktop offers to end when the window stops
// answering.
void identify_window(Display* display, Window window, const char* program_name);

}  // namespace screen
