#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace adventure_test {

// What the soak expects of a typed line, worked out from the room map, the
// table of fixed responses and the command words as the player knows them,
// not from the game's own command handler.

// The words of each direction, in the order north, east, south, west.
constexpr std::array<std::array<std::string_view, 3>, 4> direction_words{{
    {"N", "NORTH", "GO NORTH"},
    {"E", "EAST", "GO EAST"},
    {"S", "SOUTH", "GO SOUTH"},
    {"W", "WEST", "GO WEST"},
}};
constexpr std::array<std::string_view, 4> quit_words{"END", "QUIT", "EXIT", "Q"};

// A page that answers a command: its rows from the top, the rest of the
// screen empty.
struct ExpectedPage {
    std::string name;
    std::vector<std::string> rows;
    bool first_key_may_be_any = false;  // the help page: a first key of any kind, then one more
};

enum class GameEnd { none, quit_word, victory };

// The pages a line shows, one after the other, and then where the player
// stands, or how the game ends.
struct Outcome {
    std::vector<ExpectedPage> pages;
    GameEnd end = GameEnd::none;
    int room_after = 0;
};

Outcome outcome_of(std::string_view typed, int room);

// The direction (0 north to 3 west) of the next step on a shortest road
// from `room` to the Count.
int step_towards_the_count(int room);

// The numbers (from 0) of the fixed responses that answer in `room`.
std::vector<int> responses_answering_in(int room);

}  // namespace adventure_test
