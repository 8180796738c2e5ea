/*
 * Checks room_moves, which holds, for rooms 1 to 120, the room reached going N, E, S or W, with 0
 * for no exit. The tests check that every link works both ways and that each exit text names
 * exactly the open directions. They also check that room 1 reaches every room and that room 119 is
 * the farthest. Through try_move they check that a 45-letter road leads there and back, and that
 * only exact direction words move.
 */
#include <gtest/gtest.h>

#include <array>
#include <queue>
#include <string>

#include "adventure/game.h"
#include "adventure/movement.h"
#include "adventure/room_map.h"
#include "adventure/room_exits.h"

namespace adventure_test {
namespace {

using adventure::room_moves;

constexpr std::array<std::string_view, 4> direction_names{"NORTH", "EAST", "SOUTH", "WEST"};
// Directions are numbered N, E, S, W, so adding 2 mod 4 pairs N(0) with S(2) and E(1) with W(3).
constexpr std::size_t opposite(std::size_t direction) { return (direction + 2) % 4; }

// The road to the Count, as the letters a player types.
constexpr std::string_view road_to_the_count = "ENNNEEENNWNNNNEENNNNNNNWWWWWWWNNWWNNNENNNNWNW";

// Each step uses a fresh GameState, so only the room and the single letter decide the move.
int walk(int room, char letter) {
    adventure::GameState state;
    state.current_room = room;
    state.command_line = std::string(1, letter);
    adventure::try_move(state);
    return state.current_room;
}

TEST(RoomMap, IsSymmetricWith254Entries) {
    int entries = 0;
    for (int room = 1; room <= 120; ++room) {
        for (std::size_t direction = 0; direction < 4; ++direction) {
            int there = room_moves[room][direction];
            if (!there) continue;
            ++entries;
            ASSERT_GE(there, 1);
            ASSERT_LE(there, 120);
            EXPECT_NE(there, room);
            EXPECT_EQ(room_moves[there][opposite(direction)], room)
                << "room " << room << " " << direction_names[direction] << " to " << there;
        }
    }
    // Each two-way link is counted once from each end, so 254 entries are 127 links.
    EXPECT_EQ(entries, 254);
}

TEST(RoomMap, ExitTextsNameExactlyTheWaysOut) {
    adventure::GameState state;
    adventure::fill_room_exits(state);
    for (int room = 1; room <= 120; ++room) {
        for (std::size_t direction = 0; direction < 4; ++direction) {
            bool named = state.room_exits[room].find(direction_names[direction]) != std::string_view::npos;
            EXPECT_EQ(named, room_moves[room][direction] != 0)
                << "room " << room << " \"" << state.room_exits[room] << "\" " << direction_names[direction];
        }
    }
}

// Breadth-first search from room 1. It records each room's distance and counts its shortest roads
// as the sum of the counts of neighbours one step nearer.
TEST(RoomMap, EveryRoomReachableAndTheCountFarthestAt45MovesBySixRoads) {
    std::array<int, 121> distance;
    std::array<long, 121> shortest_roads{};
    distance.fill(-1);
    distance[1] = 0;
    shortest_roads[1] = 1;
    std::queue<int> frontier;
    frontier.push(1);
    while (!frontier.empty()) {
        int room = frontier.front();
        frontier.pop();
        for (int there : room_moves[room]) {
            if (!there) continue;
            if (distance[there] < 0) {
                distance[there] = distance[room] + 1;
                frontier.push(there);
            }
            // Rooms leave the queue in order of distance, so a room's count is final before it
            // adds to a farther room; a room reached from two nearer rooms with one road each gets
            // 2.
            if (distance[there] == distance[room] + 1) shortest_roads[there] += shortest_roads[room];
        }
    }
    for (int room = 1; room <= 120; ++room) {
        EXPECT_GE(distance[room], 0) << "room " << room << " cannot be reached";
        EXPECT_LE(distance[room], distance[119]) << "room " << room;
    }
    EXPECT_EQ(distance[119], 45);
    EXPECT_EQ(shortest_roads[119], 6);
}

TEST(RoomMap, TheRoadLeadsToTheCountAndBack) {
    ASSERT_EQ(road_to_the_count.size(), 45u);
    int room = 1;
    for (char letter : road_to_the_count) room = walk(room, letter);
    EXPECT_EQ(room, 119);

    // A letter's index in "NESW" picks its opposite here; N at 0 gives S.
    const std::string back = "SWNE";  // the letter opposite to N, E, S, W
    // Walking the road backwards with opposite letters ends in room 1 only if every step on it can
    // be undone.
    for (auto it = road_to_the_count.rbegin(); it != road_to_the_count.rend(); ++it) {
        room = walk(room, back[std::string("NESW").find(*it)]);
    }
    EXPECT_EQ(room, 1);
}

TEST(RoomMap, MovesTakeOneStepOnlyOnTheirOwnWords) {
    struct Case {
        int room;
        std::string command;
        int room_after;
    };
    // Only single letters, full words and "GO" with one space and a full word move. "GO N",
    // doubled spaces, diagonals and lowercase leave the room unchanged.
    const Case cases[] = {
        {1, "E", 2},          {1, "EAST", 2},  {1, "GO EAST", 2}, {1, "N", 1},
        {1, "S", 1},          {1, "W", 1},     {2, "NORTH", 3},   {3, "NORTH", 4},
        {2, "GO  NORTH", 2},  {2, "GO N", 2},  {2, "GO", 2},      {2, "NE", 2},
        {2, "NORTH EAST", 2}, {2, "north", 2}, {119, "E", 118},   {120, "S", 102},
    };
    for (const Case& c : cases) {
        adventure::GameState state;
        state.current_room = c.room;
        state.command_line = c.command;
        // try_move must return true exactly when the room changes.
        EXPECT_EQ(adventure::try_move(state), c.room_after != c.room) << c.command << " in " << c.room;
        EXPECT_EQ(state.current_room, c.room_after) << c.command << " in " << c.room;
    }
}

}  // namespace
}  // namespace adventure_test
