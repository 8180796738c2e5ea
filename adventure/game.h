#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace adventure {

// Everything the game remembers: nine values, set at start-up; only a move
// changes current_room, and only a command changes command_line.
struct GameState {
    int current_room = 0;            // 1 to 120
    int has_lantern = 0;             // 1 when held
    int has_sword = 0;               // 1 when held
    float clock_minutes = 0;         // the clock length ...
    float clock_seconds = 0;
    float clock_total_seconds = 0;   // ... in seconds
    double clock_deadline = 0;       // the clock reading at which time runs out
    std::array<std::string_view, 121> room_exits{};  // exit texts, rooms 1 to 120
    std::string command_line;        // the last command, normalised
};

// The game's state and the screen it plays on; game thread only.
struct Game {
    screen::Screen& screen;
    GameState state;
};

}  // namespace adventure
