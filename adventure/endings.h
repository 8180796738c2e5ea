#pragma once

#include <array>
#include <string_view>

#include "screen/screen.h"

namespace adventure {

// The two screens that end a game, each followed by the program end.

// The victory, after USE SWORD before the Count; never returns.
[[noreturn]] void show_ending(screen::Screen& screen);

// The time-out, when the countdown has run out; never returns.
[[noreturn]] void show_time_up(screen::Screen& screen);

// The victory's story rows, each beginning "/ ".
extern const std::array<std::string_view, 9> ending_story;

// The first two rows of the time-out screen, each beginning "/ ".
extern const std::array<std::string_view, 2> time_up_story;

}  // namespace adventure
