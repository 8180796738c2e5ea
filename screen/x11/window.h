#pragma once

#include "screen/screen.h"

namespace screen {

// Opens the 640 by 480 window, runs `program` on a thread of its own against
// the character screen shown in it, and runs the window's event loop on the
// calling thread until the program ends the process. The program's command
// line is not passed on: the game has none. Never returns.
[[noreturn]] void run_in_window(void (*program)(Screen&));

}  // namespace screen
