#pragma once

#include "screen/screen.h"

namespace adventure {

// The framed prologue on rows 1 to 15; returns after two key presses.
void show_prologue(screen::Screen& screen);

}  // namespace adventure
