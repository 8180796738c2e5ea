#include "adventure/room_exits.h"

#include <vector>

namespace adventure {
namespace {

// The 16 exit texts and the rooms that have each, in the order the texts
// first occur from room 1 upward. The compass only looks for the four words.
struct ExitText {
    std::string_view text;
    std::vector<int> rooms;
};
// clang-format off
const std::array<ExitText, 16> exit_texts{{
    {"EAST", {1, 72}},
    {"NORTH OR WEST", {2, 15, 26, 56, 70, 87, 111, 117}},
    {"NORTH OR SOUTH", {3,  4,  8,  12, 16, 18,  21,  22,  23,  27,  28,  29,  30,  31,
                        32, 36, 37, 39, 40, 44,  54,  55,  60,  61,  65,  66,  68,  69,
                        84, 90, 94, 95, 98, 99, 100, 105, 106, 109, 110, 112, 113, 114}},
    {"EAST OR SOUTH", {5, 41, 48, 91, 101, 120}},
    {"EAST OR WEST", {6, 14, 25, 34, 52, 58, 59, 63, 71, 73, 74, 75, 76, 78, 82, 85, 88, 92, 119}},
    {"EAST, WEST, OR SOUTH", {7, 11, 49, 57, 96, 104, 108}},
    {"NORTH", {9, 13}},
    {"NORTH, EAST, OR WEST", {10, 35, 46, 77}},
    {"SOUTH", {17, 51, 67}},
    {"WEST OR SOUTH", {19, 33, 53, 83, 115, 118}},
    {"NORTH OR EAST", {20, 43, 47, 62, 79, 89, 97, 103}},
    {"SOUTH OR EAST", {24}},
    {"NORTH, SOUTH, OR EAST", {38, 81, 86, 116}},
    {"WEST", {42}},
    {"NORTH, SOUTH, OR WEST", {45, 50, 64, 80, 93, 102}},
    {"EAST, WEST, OR NORTH", {107}},
}};
// clang-format on

}  // namespace

void fill_room_exits(GameState& state) {
    for (const auto& [text, rooms] : exit_texts) {
        for (int room : rooms) state.room_exits[room_index(room)] = text;
    }
}

}  // namespace adventure
