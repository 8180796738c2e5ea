// Start-up, the header and the compass, as the player sees them.

#include <gtest/gtest.h>

#include <string>

#include "tests/game_run.h"

namespace adventure_test {
namespace {

// Thirty-eight spaces put the N and S marks in column 39, the column the soak reads them from.
const std::string blank(38, ' ');
// Thirty-six wide, so the five-character middle puts W in column 37 and E in column 41, and with
// the right arm the compass row fills all 80 columns.
const std::string left_arm = "*---------------------------------* ";
const std::string right_arm = " *------------------------------------*";

// Before any pass the window already has its title and the prologue stands on a clear screen: row
// 1 empty, row 2 its top edge, row 16 empty.
TEST(Spine, StartUpShowsTheTitleAndNothingBeforeThePrologue) {
    GameRun game;
    auto rows = game.rows();
    EXPECT_EQ(game.runtime().window().take_changed_title(), "The Zuzara Of Korvanth - Ashgrave");
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[1], std::string(79, '_'));  // the prologue, straight onto a clear screen
    EXPECT_EQ(rows[15], "");
}

// After the prologue the first 19 rows form the header of room 1, whose only exit is east, so the
// compass shows just E.
TEST(Spine, FirstPassDrawsTheHeaderOfRoomOne) {
    GameRun game;
    game.pass_prologue();
    const std::vector<std::string> header{
        "",
        "                                [  1440: 0  ]",  // the clock, while a command is typed
        "",
        "",  // 51 spaces
        R"(                           /\                 /\)",
        R"(                          /__\   /\_____/\   /__\)",
        R"(                          |. |_=_|. . . .|_=_|. |)",
        R"(                          |. |. .|  _T_  |. .|. |)",
        R"(                          |. |   | | | | |   |. |)",
        R"(                        __|__|___|_|_|_|_|___|__|__)",
        R"(                       / ........ /   / .......... \)",
        "",
        "                The Zuzara Of Korvanth - Ashgrave!",
        "",
        left_arm + "  + E" + right_arm,
        "",
        "",
        "If you are stuck just type HELP.",
        "",
    };
    auto rows = game.frame_rows();
    // The message numbers rows from 1, as the header comments do.
    for (int row = 0; row < 19; ++row) EXPECT_EQ(rows[row], header[row]) << "row " << row + 1;
    EXPECT_EQ(rows[19], std::string(72, '_'));  // the description begins on row 20
}

// Each case starts a game in the first room with that exit text and checks which of N, W, E and S
// the compass draws.
TEST(Spine, CompassShowsTheWordsOfEachExitText) {
    struct Case {
        int room;  // the first room with the exit text
        std::string_view exits;
        std::string north, middle, south;
    };
    const std::string none = "";
    const Case cases[] = {
        {1, "EAST", none, "  + E", none},
        {2, "NORTH OR WEST", blank + "N", "W +  ", none},
        {3, "NORTH OR SOUTH", blank + "N", "  +  ", blank + "S"},
        {5, "EAST OR SOUTH", none, "  + E", blank + "S"},
        {6, "EAST OR WEST", none, "W + E", none},
        {7, "EAST, WEST, OR SOUTH", none, "W + E", blank + "S"},
        {9, "NORTH", blank + "N", "  +  ", none},
        {10, "NORTH, EAST, OR WEST", blank + "N", "W + E", none},
        {17, "SOUTH", none, "  +  ", blank + "S"},
        {19, "WEST OR SOUTH", none, "W +  ", blank + "S"},
        {20, "NORTH OR EAST", blank + "N", "  + E", none},
        {24, "SOUTH OR EAST", none, "  + E", blank + "S"},
        {38, "NORTH, SOUTH, OR EAST", blank + "N", "  + E", blank + "S"},
        {42, "WEST", none, "W +  ", none},
        {45, "NORTH, SOUTH, OR WEST", blank + "N", "W +  ", blank + "S"},
        {107, "EAST, WEST, OR NORTH", blank + "N", "W + E", none},
    };
    for (const Case& c : cases) {
        GameRun game(c.room);
        // Checked first, so that a room whose exit text differs stops the case before its compass
        // is compared.
        ASSERT_EQ(game.state().room_exits[c.room], c.exits);
        auto page = game.runtime().window().page(0);
        auto rows = screen::page_text(page);
        EXPECT_EQ(rows[13], c.north) << c.exits;
        EXPECT_EQ(rows[15], c.south) << c.exits;
        // The middle row fills all 80 columns, and its line break takes one row.
        std::string middle;
        // cell_at takes a row and column from 1 here: row 15 is the middle row of the compass.
        for (int column = 1; column <= 80; ++column) middle += screen::cell_at(page, 15, column).ch;
        EXPECT_EQ(middle, left_arm + c.middle + right_arm) << c.exits;
        // The help line stays on row 18 whatever the exits are.
        EXPECT_EQ(rows[17], "If you are stuck just type HELP.") << c.exits;
    }
}

// Time spent on the prologue never counts: the jump leaves the clock at the full 1440:0, and 1.6 s
// later it reads 1439 * 60 + 58 = 86398 seconds.
TEST(Spine, ClockRunsFromTheFullDayOnlyAfterThePrologue) {
    GameRun game;
    game.runtime().jump_clock(3600);  // an hour over the prologue costs nothing
    game.pass_prologue();
    EXPECT_EQ(game.frame_rows()[1], "                                [  1440: 0  ]");
    game.runtime().run_for(1.6);
    EXPECT_EQ(game.frame_rows()[1], "                                [  1439:58  ]");
}

}  // namespace
}  // namespace adventure_test
