#pragma once

#include "screen/screen.h"

namespace screen {

// Opens the 640 by 480 window, runs `program` on a thread of its own against
// the character screen shown in it, and runs the window's event loop on the
// calling thread until the program ends the process. Never returns.
[[noreturn]] void run_in_window(int argc, char** argv, void (*program)(Screen&));

}  // namespace screen
