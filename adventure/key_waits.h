#pragma once

#include "screen/screen.h"

namespace adventure {

// Waits for the next type-ahead entry and takes it; keys already waiting count.
void take_next_char(screen::Screen& screen);

// Drops every waiting type-ahead entry, then waits for one more and takes it:
// a page stays until a key is pressed after it appeared.
void wait_for_key(screen::Screen& screen);

}  // namespace adventure
