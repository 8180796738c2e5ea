#pragma once

#include <array>
#include <string_view>

#include "screen/screen.h"

namespace adventure {

// The framed prologue on rows 1 to 15; returns after two key presses.
void show_prologue(screen::Screen& screen);

// The prologue's story, line by line as it stands inside the box, after "|/"
// and before the padding and "\|".
extern const std::array<std::string_view, 8> prologue_story;

}  // namespace adventure
