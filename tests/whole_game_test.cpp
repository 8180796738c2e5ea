// A whole game won the shortest way, from the prologue to the exit code.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "adventure/fixed_responses.h"
#include "adventure/room_map.h"
#include "tests/expected_pages.h"
#include "tests/game_run.h"

namespace adventure_test {
namespace {

using adventure::fixed_responses;

// The 45 moves of the shortest road to the Count, and the letters' order in
// the map's rows.
constexpr std::string_view road = "ENNNEEENNWNNNNEENNNNNNNWWWWWWWNNWWNNNENNNNWNW";
constexpr std::string_view directions = "NESW";

void expect_location(GameRun& game, int room) {
    const std::vector<std::string> expected = location_rows(room);
    EXPECT_EQ(game.text(20, 19 + static_cast<int>(expected.size())), lines(expected))
        << "room " << room << "\n" << game.text();
}

TEST(WholeGame, WonOnTheShortestRoad) {
    GameRun game;
    auto& runtime = game.runtime();
    game.pass_prologue();
    expect_location(game, 1);

    game.command("help");
    const std::string help = lines(page_screen(help_page));
    EXPECT_EQ(game.text(), help);
    game.any_key();
    EXPECT_EQ(game.text(), help);
    game.any_key();
    expect_location(game, 1);

    game.command("inventory");
    EXPECT_EQ(game.text(), lines(page_screen(inventory_page)));
    game.any_key();
    expect_location(game, 1);

    game.command("examine lantern");
    EXPECT_EQ(game.text(), lines(response_screen(fixed_responses[0])));
    game.any_key();

    // A few pages on the way, each asked for on arriving in its room: the
    // Fisherman's talk, the Count in the fog, the Knight searched.
    const int entries_on_the_way[]{11, 12, 39};
    int room = 1;
    for (std::size_t step = 0; step < road.size(); ++step) {
        SCOPED_TRACE("move " + std::to_string(step + 1));
        game.command(std::string(1, road[step]));
        room = adventure::room_moves[room][directions.find(road[step])];
        expect_location(game, room);
        for (int entry : entries_on_the_way) {
            if (fixed_responses[entry - 1].room != room) continue;
            game.command(fixed_responses[entry - 1].command);
            EXPECT_EQ(game.text(), lines(response_screen(fixed_responses[entry - 1])));
            game.any_key();
            expect_location(game, room);
        }
    }
    ASSERT_EQ(room, 119);

    game.command("use sword");
    runtime.run_for(1);
    EXPECT_EQ(game.row(1), std::string(79, '-')) << game.text();
    EXPECT_EQ(game.row(17), "/ Until next time adventurer.");
    EXPECT_EQ(game.row(30), "Press any key to continue");
    EXPECT_FALSE(runtime.ended());
    runtime.type("x");
    runtime.run_for(0.2);
    EXPECT_EQ(runtime.exit_code(), 0) << runtime.failure();
}

}  // namespace
}  // namespace adventure_test
