#pragma once

#include "screen/screen.h"

namespace adventure {

// The victory screen; never returns.
[[noreturn]] void show_ending(screen::Screen& screen);

}  // namespace adventure
