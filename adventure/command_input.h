#pragma once

#include <string>

#include "adventure/game.h"

namespace adventure {

// The command input's passes a second, at most; each takes one key event.
constexpr int passes_per_second = 30;

// Reads one command at the cursor while the countdown runs in row 2: up to 30
// passes a second, each restoring the saved screen, echoing the text typed so
// far, applying one key event and presenting the frame. Returns the text on
// Enter; ends the game through show_time_up when the time has run out.
std::string timed_line_input(Game& game);

// Empties the key-event queue and the type-ahead buffer.
void flush_key_queues(screen::Screen& screen);

// The remaining time as minutes and seconds, in row 2 from column 32.
void draw_clock(screen::Screen& screen, double seconds_left);

}  // namespace adventure
