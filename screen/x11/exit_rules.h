#pragma once

#include <X11/Xlib.h>

#include <string_view>

namespace screen {

// How the process ends when the window's side fails. Window thread only.

// From here on an X error or the display lost ends the process with code 1
// and one line on standard error, but for an X error that `recovers` claims
// as one the window recovers from. Set before the first call to X.
void catch_x_errors(bool (*recovers)(const XErrorEvent& error));

// From here on an exit() from any thread, a library's included, ends the
// process at once with its own code. Clean-ups registered before run no
// more: freeglut's, registered by glutInit, would close the window, which
// the close callback takes for the player's and ends with code 0, and tear
// freeglut down under the window thread. Set after glutInit and before any
// other thread runs.
void keep_exit_codes();

// A failure of the display or the GL: one line on standard error, code 1.
[[noreturn]] void fail(std::string_view message);

}  // namespace screen
