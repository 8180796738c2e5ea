// The timed command input: echo, keys, clock and time-out.

#include <gtest/gtest.h>

#include <string>

#include "adventure/command_input.h"
#include "screen/clock_rules.h"
#include "tests/game_run.h"

namespace adventure_test {
namespace {

constexpr double pass = 1.0 / 30;

// Moves the clock at once to where `seconds_left` remain; the input, late
// for its pass, runs straight away at that time.
void leave_on_clock(GameRun& game, double seconds_left) {
    auto& runtime = game.runtime();
    runtime.run_for(pass);  // past the first pass, which waits for the display
    runtime.jump_clock(game.state().clock_deadline - seconds_left - runtime.now());
}

TEST(CommandInput, ClockShowsMinutesAndSecondsLeft) {
    struct Case {
        double seconds_left;
        std::string columns_32_to_45;
    };
    const Case cases[] = {
        {86399.4, " [  1439:59  ]"}, {119.6, " [     2: 0  ]"}, {119.4, " [     1:59  ]"},
        {65, " [     1: 5  ]"},      {0.4, " [     0: 0  ]"},
    };
    for (const Case& c : cases) {
        GameRun game(1);
        leave_on_clock(game, c.seconds_left);
        std::string row = game.frame_rows()[1];
        row.resize(45, ' ');
        EXPECT_EQ(row.substr(31), c.columns_32_to_45) << c.seconds_left;
    }
}

const std::vector<std::string> time_up_rows_3_to_5{"/ until next time.", "", "/ Game Over..."};

void expect_time_up_screen(GameRun& game) {
    auto rows = game.frame_rows();
    EXPECT_EQ(rows[0].substr(0, 2), "/ ");
    EXPECT_EQ(rows[0].size(), 64u);
    EXPECT_EQ(rows[1].size(), 67u);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.begin() + 5), time_up_rows_3_to_5);
    EXPECT_EQ(rows[29], "Press any key to continue");
    EXPECT_EQ(rows[1].find('['), std::string::npos);  // no clock
}

TEST(CommandInput, TimeRunsOutWhileTyping) {
    GameRun game(1);
    game.runtime().type("wes");
    leave_on_clock(game, 0.01);
    EXPECT_EQ(game.frame_rows()[1], "                                [     0: 0  ]");
    // The clock is read to a tenth of a second: time is up once that reading
    // passes the deadline.
    game.runtime().run_for(0.1);
    expect_time_up_screen(game);
    EXPECT_FALSE(game.runtime().ended());
    game.any_key();
    EXPECT_EQ(game.runtime().exit_code(), 0);
}

TEST(CommandInput, TimeIsUpWhenTheReadingMeetsTheDeadlineExactly) {
    GameRun game;
    auto& runtime = game.runtime();
    // The prologue left at a whole second, so that the deadline is a reading
    // at a tenth of a second too: exactly 86400 s later.
    runtime.jump_clock(1010 - runtime.now());
    game.pass_prologue();
    const double deadline = 1010 + 86400;
    auto reading_after_jump_to = [&](double seconds) {
        runtime.jump_clock(seconds - runtime.now());
        return screen::round_to_resolution(runtime.now(), 0.1);
    };

    // The input, late for its pass, runs one pass at once at each reading.
    EXPECT_NEAR(reading_after_jump_to(deadline - 0.1), deadline - 0.1, 1e-6);  // a tick short
    EXPECT_EQ(game.frame_rows()[1], "                                [     0: 0  ]");
    ASSERT_EQ(reading_after_jump_to(deadline), deadline);
    const auto rows = game.frame_rows();
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.begin() + 5), time_up_rows_3_to_5);
    game.runtime().run_for(pass);  // the tick that shows "Press any key to continue"
    expect_time_up_screen(game);
}

TEST(CommandInput, TimeSpentOnAPageEndsTheGameInTheFirstPassAfterIt) {
    GameRun game(1);
    game.command("i");
    game.runtime().jump_clock(90000);  // a long look at the inventory
    game.any_key();
    expect_time_up_screen(game);
}

TEST(CommandInput, TimeOutWinsOverAnEnterInTheSamePass) {
    GameRun game(1);
    game.runtime().type("e");
    game.run_passes(2);
    game.runtime().type("\n");  // Enter waits in the queue for the next pass ...
    auto& runtime = game.runtime();
    runtime.jump_clock(game.state().clock_deadline + 0.05 - runtime.now());  // ... which is too late
    runtime.run_for(0.1);
    expect_time_up_screen(game);
    EXPECT_EQ(game.state().current_room, 1);
}

TEST(CommandInput, EchoShowsAKeyInThePassAfterTheOneThatTookIt) {
    GameRun game(1);
    auto& runtime = game.runtime();
    runtime.run_for(pass);
    runtime.press('e', "e");
    runtime.run_for(pass);
    EXPECT_EQ(game.frame_rows()[24], ">");
    runtime.run_for(pass);
    EXPECT_EQ(game.frame_rows()[24], "> E");
}

TEST(CommandInput, EchoKeepsLettersAndSpacesInCapitalsAndBackspaceTakesOneBack) {
    GameRun game(1);
    auto& runtime = game.runtime();
    runtime.type("use s1!");
    runtime.press_special(screen::SpecialKey::f1);
    runtime.press_special(screen::SpecialKey::up);
    runtime.type("w\b\bS\b\b\b");
    game.run_passes(40);
    EXPECT_EQ(game.frame_rows()[24], "> US");
    runtime.type("\b\b\b\b\b");
    game.run_passes(20);
    EXPECT_EQ(game.frame_rows()[24], ">");
}

TEST(CommandInput, KeysBetweenAndBesideTheTwoLetterRangesAreIgnored) {
    for (char key : std::string("@[\\]^_`{")) {
        GameRun game(1);
        game.runtime().type(std::string("a") + key + "b");
        game.run_passes(8);
        EXPECT_EQ(game.frame_rows()[24], "> AB") << "key " << key;
    }
}

TEST(CommandInput, EchoOf78LettersStaysOnThePromptRowAnd79MoveToTheNext) {
    for (std::size_t length : {78u, 79u}) {
        GameRun game(1);
        game.runtime().type(std::string(length, 'a'));
        game.run_passes(2 * length + 2);
        auto rows = game.frame_rows();
        if (length == 78) {
            EXPECT_EQ(rows[24], "> " + std::string(78, 'A'));
            EXPECT_EQ(rows[25], "");
        } else {
            EXPECT_EQ(rows[24], ">");
            EXPECT_EQ(rows[25], std::string(79, 'A'));
        }
    }
}

TEST(CommandInput, KeysWaitingWhenTheInputStartsAreDropped) {
    GameRun game;
    // Six keys: two leave the prologue, four are still waiting for the input.
    for (char key : std::string("abcdef")) game.runtime().window().press_key(key, std::string(1, key));
    game.runtime().run_for(0.5);
    EXPECT_EQ(game.frame_rows()[24], ">");
    game.command("e");
    EXPECT_EQ(game.rows()[13], std::string(38, ' ') + "N");  // room 2: the line was "E" alone
}

// Runs one command input and keeps what the type-ahead buffer holds after it.
struct InputOnly {
    std::string line;
    std::vector<std::string> left_in_type_ahead;
};

InputOnly read_one_line(std::string_view keys) {
    InputOnly result;
    screen::HeadlessRuntime runtime([&](screen::Screen& screen) {
        adventure::Game game{screen, {}};
        game.state.clock_deadline = screen.clock_reading(0.001) + 86400;
        result.line = adventure::timed_line_input(game);
        for (std::string entry; !(entry = screen.read_char()).empty();) {
            result.left_in_type_ahead.push_back(entry);
        }
        throw screen::ProgramExit{};
    });
    runtime.type(keys);
    runtime.run_for((2 * keys.size() + 2) * pass);
    EXPECT_TRUE(runtime.ended());
    return result;
}

TEST(CommandInput, ReturnsTheLineAndLeavesItsKeysInTheTypeAheadBuffer) {
    InputOnly short_line = read_one_line("  go east \n");
    EXPECT_EQ(short_line.line, "  GO EAST ");
    EXPECT_EQ(short_line.left_in_type_ahead,
              (std::vector<std::string>{" ", " ", "g", "o", " ", "e", "a", "s", "t", " ", "\r"}));

    InputOnly long_line = read_one_line("abcdefghijklmnopqrst\n");
    EXPECT_EQ(long_line.line, "ABCDEFGHIJKLMNOPQRST");
    ASSERT_EQ(long_line.left_in_type_ahead.size(), 15u);
    EXPECT_EQ(long_line.left_in_type_ahead.back(), "o");

    EXPECT_EQ(read_one_line("\n").line, "");
}

}  // namespace
}  // namespace adventure_test
