#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screen/expects.h"
#include "screen/screen.h"

namespace adventure {

// Rooms are numbered 1 to room_count. A table indexed by room keeps an
// unused entry 0, so that a room's number is its index.
constexpr int room_count = 120;
template <typename Entry>
using RoomTable = std::array<Entry, room_count + 1>;

// Where the Count stands, and where USE SWORD wins.
constexpr int count_room = 119;

// The game's colours throughout: bright white on black.
constexpr int foreground_colour = 15;
constexpr int background_colour = 0;

// The index of a room in a RoomTable; a number that is no room is a fault.
inline std::size_t room_index(int room) {
    screen::expects(room >= 1 && room <= room_count, "a room number from 1 to 120");
    return static_cast<std::size_t>(room);
}

// Everything the game remembers: nine values, set at start-up; only a move
// changes current_room, and only a command changes command_line.
struct GameState {
    int current_room = 0;     // 1 to 120
    int has_lantern = 0;      // 1 when held
    int has_sword = 0;        // 1 when held
    float clock_minutes = 0;  // the clock length ...
    float clock_seconds = 0;
    float clock_total_seconds = 0;             // ... in seconds
    double clock_deadline = 0;                 // the clock reading at which time runs out
    RoomTable<std::string_view> room_exits{};  // exit texts, rooms 1 to 120
    std::string command_line;                  // the last command, normalised
};

// The game's state and the screen it plays on; game thread only.
struct Game {
    screen::Screen& screen;
    GameState state;
};

}  // namespace adventure
