// Faults of the program itself end it with a message that says what was
// expected, in every build, instead of going on with a wrapped or clamped
// value.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "adventure/game.h"
#include "adventure/movement.h"
#include "adventure/room_description.h"
#include "adventure/word_wrap.h"
#include "screen/headless.h"
#include "tests/game_run.h"

namespace adventure_test {
namespace {

struct Fault {
    const char* what;
    std::function<void()> fault;
    const char* message;
};

void expect_faults(const std::vector<Fault>& faults) {
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        EXPECT_DEATH(f.fault(), std::string("ashgrave: fault at .*: expected ") + f.message);
    }
}

TEST(FaultDeathTest, ScreenPagesCursorAndColoursOutOfRange) {
    screen::ManualSystem system;
    screen::Screen screen{system};
    screen::WindowSide window{screen};
    screen.set_screen_mode();
    const char* page = "screen page 0 or 1";
    const char* cursor = "a cursor on the page";
    const char* colours = "colour numbers from 0 to 15";
    expect_faults({
        {"copy to page 2", [&] { screen.copy_page(0, 2); }, page},
        {"copy from page -1", [&] { screen.copy_page(-1, 0); }, page},
        {"a look at page 2", [&] { window.page(2); }, page},
        {"row 0", [&] { screen.move_cursor(0, 1); }, cursor},
        {"row 31", [&] { screen.move_cursor(31, 1); }, cursor},
        {"column 0", [&] { screen.move_cursor(1, 0); }, cursor},
        {"column 81", [&] { screen.move_cursor(1, 81); }, cursor},
        {"foreground 16", [&] { screen.set_colors(16, 0); }, colours},
        {"background -1", [&] { screen.set_colors(15, -1); }, colours},
    });
    // The edges themselves are on the page.
    screen.move_cursor(30, 80);
    screen.copy_page(1, 0);
    screen.set_colors(0, 15);
}

TEST(FaultDeathTest, RoomNumbersOutsideTheMap) {
    const char* room = "a room number from 1 to 120";
    auto move_from = [](int from) {
        adventure::GameState state;
        state.current_room = from;
        state.command_line = "N";
        adventure::try_move(state);
    };
    expect_faults({
        {"description of room 0", [] { adventure::room_description(0); }, room},
        {"description of room 121", [] { adventure::room_description(121); }, room},
        {"description of room -1", [] { adventure::room_description(-1); }, room},
        {"a move from room 0", [&] { move_from(0); }, room},
        {"a move from room 121", [&] { move_from(121); }, room},
    });
}

TEST(FaultDeathTest, TheMainLoopInNoRoom) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the game runs on a thread of its own
    EXPECT_DEATH(
        {
            GameRun game(0);
            game.rows();
        },
        "ashgrave: fault at .*: expected a room number from 1 to 120");
}

TEST(FaultDeathTest, DescriptionWordLongerThanARow) {
    const std::string word_of_72(72, 'x');
    EXPECT_EQ(adventure::wrap_words(std::string(71, 'x') + " end", 71).size(), 2u);
    expect_faults({
        {"alone", [&] { adventure::wrap_words(word_of_72, 71); }, "no word longer than a row"},
        {"after others", [&] { adventure::wrap_words("a few words " + word_of_72, 71); },
         "no word longer than a row"},
    });
}

}  // namespace
}  // namespace adventure_test
