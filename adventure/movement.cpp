/*
 * Turns a typed direction into a room change by matching the command line against each direction's
 * words and following room_moves.
 */
#include "adventure/movement.h"

#include <algorithm>
#include <string_view>

#include "adventure/room_map.h"

namespace adventure {
namespace {
// The four directions in the order they are tried, each with its words.
constexpr std::array<std::array<std::string_view, 3>, 4> direction_words{{
    {"GO NORTH", "NORTH", "N"},
    {"GO EAST", "EAST", "E"},
    {"GO SOUTH", "SOUTH", "S"},
    {"GO WEST", "WEST", "W"},
}};

}  // namespace

bool try_move(GameState& state) {
    for (std::size_t direction = 0; direction < 4; ++direction) {
        const auto& words = direction_words[direction];
        // Only an exact match of the whole command counts: "N" matches, but "GO N" does not.
        if (std::find(words.begin(), words.end(), state.command_line) == words.end()) continue;
        // A destination of 0 means no exit, so the room stays as it is and the function ends up
        // returning false.
        if (int destination = room_moves[room_index(state.current_room)][direction]) {
            state.current_room = destination;
            return true;
        }
    }
    return false;
}

}  // namespace adventure
