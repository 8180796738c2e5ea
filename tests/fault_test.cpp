// Faults of the program itself end it with a message that says what was
// expected, in every build, instead of going on with a wrapped or clamped
// value.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "adventure/game.h"
#include "adventure/movement.h"
#include "adventure/room_description.h"
#include "adventure/word_wrap.h"
#include "screen/clock_rules.h"
#include "screen/headless.h"
#include "screen/picture_format.h"
#include "screen/text_printer.h"
#include "tests/game_run.h"

namespace adventure_test {
namespace {

// One case: a label for the trace, the call that must end the process, and the text that must
// follow "expected ".
struct Fault {
    const char* what;
    std::function<void()> fault;
    const char* message;
};

void expect_faults(const std::vector<Fault>& faults) {
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        // Each call runs in a death-test child process. The message is part of a regular
        // expression in which ".*" stands for the place of the fault, so any regex characters in
        // it are read as such.
        EXPECT_DEATH(f.fault(), std::string("ashgrave: fault at .*: expected ") + f.message);
    }
}

// The ranges checked are pages 0 and 1, rows 1 to 30, columns 1 to 80 and colours 0 to 15; each
// case steps one past an edge.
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

// The pace must be at least 1 on any call, the resolution finite and above 0, and a text window's
// rows top to bottom within 1 to 30.
TEST(FaultDeathTest, PaceClockResolutionAndTextWindowOutOfRange) {
    screen::ManualSystem system;
    screen::Screen screen{system};
    screen::TextPrinter printer;
    const char* pace = "a pace of at least one pass a second";
    const char* resolution = "a finite clock resolution above 0";
    const char* text_window = "a text window of rows top to bottom within 1 to 30";
    const double infinity = std::numeric_limits<double>::infinity();
    expect_faults({
        {"a first pace of 0", [&] { screen.limit_rate(0); }, pace},
        {"a later pace of 0",
         [&] {
             // A valid first pace, so that the check is shown to hold on a later call as well.
             screen.limit_rate(30);
             screen.limit_rate(0);
         },
         pace},
        {"a pace of -30", [&] { screen.limit_rate(-30); }, pace},
        {"resolution 0", [] { screen::round_to_resolution(1000, 0); }, resolution},
        {"resolution -0.1", [] { screen::round_to_resolution(1000, -0.1); }, resolution},
        {"resolution infinity", [&] { screen::round_to_resolution(1000, infinity); }, resolution},
        {"resolution NaN", [] { screen::round_to_resolution(1000, std::nan("")); }, resolution},
        {"a clock reading at resolution 0", [&] { screen.clock_reading(0); }, resolution},
        {"text window from row 0", [&] { printer.set_text_window(0, 29); }, text_window},
        {"text window to row 31", [&] { printer.set_text_window(1, 31); }, text_window},
        {"text window upside down", [&] { printer.set_text_window(20, 19); }, text_window},
    });
    // The edges are in range.
    screen::RatePacer pacer;
    // Primed at 1000 with a pace of 1, the lowest allowed, the next pass asked for at 1000.5 falls
    // at 1001, one second after the first.
    pacer.next_pass(1000, 1);
    EXPECT_EQ(pacer.next_pass(1000.5, 1), 1001);
    // A resolution of 1e-6 leaves 1000.5 as it is.
    EXPECT_EQ(screen::round_to_resolution(1000.5, 1e-6), 1000.5);
    // One-row windows at the top and the bottom, and the full 30 rows, are all accepted.
    for (auto [top, bottom] : {std::pair{1, 1}, {30, 30}, {1, 30}}) printer.set_text_window(top, bottom);
}

TEST(FaultDeathTest, PrintedNumberNotFiniteOrBeyondLongLong) {
    screen::ManualSystem system;
    screen::Screen screen{system};
    screen.set_screen_mode();
    const char* number = "a finite number that rounds within the range of long long";
    // 2^63 is one past the largest long long. -2^63 is the smallest long long itself, so only the
    // next double below it is out of range.
    const double nan = std::nan(""), infinity = std::numeric_limits<double>::infinity(), two_to_63 = 0x1p63;
    // The clock's own picture, so that the second value is checked as well as the first.
    auto clock = [&](double minutes, double seconds) {
        screen.print_formatted(" [  ####:##  ]", {minutes, seconds});
    };
    expect_faults({
        {"NaN", [&] { clock(nan, 0); }, number},
        {"infinity", [&] { clock(infinity, 0); }, number},
        {"minus infinity", [&] { clock(-infinity, 0); }, number},
        {"2^63", [&] { clock(two_to_63, 0); }, number},
        {"the first below -2^63", [&] { clock(std::nextafter(-two_to_63, -infinity), 0); }, number},
        {"NaN seconds", [&] { clock(1439, nan); }, number},
    });
    // The edges fit, written whole after "%" as any value wider than its run.
    EXPECT_EQ(screen::format_picture("###", {-two_to_63}), "%-9223372036854775808");
    // The largest double below 2^63 is 2^63 - 1024, since doubles there lie 1024 apart, so it
    // prints as 9223372036854774784.
    EXPECT_EQ(screen::format_picture("###", {std::nextafter(two_to_63, 0)}), "%9223372036854774784");
}

TEST(FaultDeathTest, RoomNumbersOutsideTheMap) {
    const char* room = "a room number from 1 to 120";
    // A move of "N" from the given room, which must itself be on the map.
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
    // The threadsafe style re-runs the test binary for each death test, because the default fork
    // style does not suit a process with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the game runs on a thread of its own
    // A game started in room 0 must die with the room check's message while its rows are read.
    EXPECT_DEATH(
        {
            GameRun game(0);
            game.rows();
        },
        "ashgrave: fault at .*: expected a room number from 1 to 120");
}

TEST(FaultDeathTest, DescriptionWordLongerThanARow) {
    const std::string word_of_72(72, 'x');
    // A word as long as the width, 71 here, still fits on a row of its own, so adding " end" gives
    // two rows. A word of 72 letters ends the program, whether alone or after other words.
    EXPECT_EQ(adventure::wrap_words(std::string(71, 'x') + " end", 71).size(), 2u);
    expect_faults({
        {"alone", [&] { adventure::wrap_words(word_of_72, 71); }, "no word longer than a row"},
        {"after others", [&] { adventure::wrap_words("a few words " + word_of_72, 71); },
         "no word longer than a row"},
    });
}

}  // namespace
}  // namespace adventure_test
