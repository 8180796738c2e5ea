#pragma once

#include <X11/Xlib.h>

namespace screen {

// Where the new window opens. A window manager places it as it chooses.
// Without one it would stay where freeglut made it, at -1,-1, its top row
// and left column off the screen: it is moved to the screen's top left
// corner. Done by the server on return.
void place_in_sight(Display* display, Window window);

}  // namespace screen
