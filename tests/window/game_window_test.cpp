// The game as a player meets it: ashgrave in its real window under an Xvfb
// of the test's own, keys typed with xdotool, the window read back as text.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "adventure/fixed_responses.h"
#include "adventure/room_map.h"
#include "tests/game_run.h"
#include "tests/transcript.h"
#include "tests/window/exit_status.h"
#include "tests/window/game_window.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;
using adventure_test::lines;
using std::chrono::steady_clock;

// The 45 moves of the shortest road to the Count, and the letters' order in
// the map's rows.
constexpr std::string_view road = "ENNNEEENNWNNNNEENNNNNNNWWWWWWWNNWWNNNENNNNWNW";
constexpr std::string_view directions = "NESW";

// What the window should show; row 2, when it holds the countdown, is
// checked for the clock's form alone, as its figures run on.
struct Expected {
    ScreenRows rows;
    bool clock_in_row_2 = false;
};

bool matches(const ScreenRows& shown, const Expected& expected) {
    for (std::size_t row = 0; row < expected.rows.size(); ++row) {
        const bool same = row == 1 && expected.clock_in_row_2 ? clock_shown(shown[row]).has_value()
                                                              : shown[row] == expected.rows[row];
        if (!same) return false;
    }
    return true;
}

// Waits for the window to show `expected`; fails with both screens if it
// does not in time.
testing::AssertionResult shows(GameWindow& game, const Expected& expected) {
    if (game.wait_for([&](const ScreenRows& shown) { return matches(shown, expected); })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the window should show (row 2 "
                                       << (expected.clock_in_row_2 ? "the clock" : "as given") << ")\n"
                                       << lines(expected.rows) << "but shows\n"
                                       << lines(game.last_seen());
}

// A screen of the transcripts, as it stands.
Expected transcript(std::string_view name) { return {adventure_test::transcript_screen(name)}; }

// The room's screen while a command is typed: as the transcripts show it
// with nothing typed, `typed` after the prompt, and the clock in row 2.
Expected room_screen(int room, std::string_view typed = "") {
    ScreenRows rows = adventure_test::transcript_screen("room " + std::to_string(room));
    const auto prompt = std::find(rows.begin(), rows.end(), ">");
    *prompt = "> " + std::string(typed);
    prompt->erase(prompt->find_last_not_of(' ') + 1);
    return {rows, true};
}

Expected response_page(int entry) { return transcript("response " + std::to_string(entry)); }

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& ch : result) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return result;
}

// The prologue, then its two keys; the first command input starts.
testing::AssertionResult pass_prologue(GameWindow& game) {
    if (auto shown = shows(game, transcript("prologue")); !shown) return shown;
    game.key("space");
    game.key("space");
    return shows(game, room_screen(1));
}

// Types a command in `room` and, once the window echoes it, presses Enter.
testing::AssertionResult enter_command(GameWindow& game, int room, std::string_view command) {
    game.type(command);
    if (auto echoed = shows(game, room_screen(room, upper(command))); !echoed) return echoed;
    game.key("Return");
    return testing::AssertionSuccess();
}

TEST(GameInItsWindow, WonOnTheShortestRoad) {
    GameWindow game;
    ASSERT_TRUE(shows(game, transcript("prologue")));
    game.answer("space");
    EXPECT_EQ(lines(game.rows()), lines(transcript("prologue").rows))
        << "one key leaves the prologue standing";
    game.answer("space");
    ASSERT_TRUE(shows(game, room_screen(1)));
    const std::optional<int> first_reading = clock_shown(game.last_seen()[1]);
    EXPECT_GE(first_reading.value_or(0), 86400 - 10) << "the countdown starts from a full day";

    // Help waits for two keys, the inventory for one.
    ASSERT_TRUE(enter_command(game, 1, "help"));
    ASSERT_TRUE(shows(game, transcript("help")));
    game.answer("x");
    EXPECT_EQ(lines(game.rows()), lines(transcript("help").rows)) << "after the help page's first key";
    game.answer("x");
    ASSERT_TRUE(shows(game, room_screen(1)));
    ASSERT_TRUE(enter_command(game, 1, "inventory"));
    ASSERT_TRUE(shows(game, transcript("inventory")));
    game.answer("x");
    ASSERT_TRUE(shows(game, room_screen(1)));
    ASSERT_TRUE(enter_command(game, 1, "examine lantern"));
    ASSERT_TRUE(shows(game, response_page(1)));
    game.answer("x");
    ASSERT_TRUE(shows(game, room_screen(1)));

    // A few pages on the way, each asked for on arriving in its room: the
    // Fisherman's talk, the Count in the fog, the Knight searched.
    const int entries_on_the_way[]{11, 12, 39};
    int room = 1;
    for (std::size_t step = 0; step < road.size(); ++step) {
        SCOPED_TRACE("move " + std::to_string(step + 1) + " from room " + std::to_string(room));
        ASSERT_TRUE(enter_command(game, room, std::string(1, static_cast<char>(std::tolower(road[step])))));
        room = adventure::room_moves[room][directions.find(road[step])];
        ASSERT_TRUE(shows(game, room_screen(room)));
        for (int entry : entries_on_the_way) {
            const adventure::FixedResponse& response = adventure::fixed_responses[entry - 1];
            if (response.room != room) continue;
            ASSERT_TRUE(enter_command(game, room, response.command));
            ASSERT_TRUE(shows(game, response_page(entry)));
            game.answer("x");
            ASSERT_TRUE(shows(game, room_screen(room)));
        }
    }
    ASSERT_EQ(room, 119);

    ASSERT_TRUE(enter_command(game, 119, "use sword"));
    ASSERT_TRUE(shows(game, transcript("victory")));
    game.key("x");
    EXPECT_TRUE(exits_with(game.wait_exit(game_patience), 0));
}

TEST(GameInItsWindow, QuitWordLeavesTheLastFrameAndEndsWithOneKey) {
    GameWindow game;
    ASSERT_TRUE(pass_prologue(game));
    ASSERT_TRUE(enter_command(game, 1, "  quit  "));
    Expected last_frame = room_screen(1, "  QUIT  ");
    last_frame.rows.back() = "Press any key to continue";
    ASSERT_TRUE(shows(game, last_frame));
    // The command input has stopped: a second later the clock still shows
    // what it showed.
    const ScreenRows shown = game.last_seen();
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(lines(game.rows()), lines(shown));
    game.key("x");
    EXPECT_TRUE(exits_with(game.wait_exit(game_patience), 0));
}

TEST(GameInItsWindow, ClockInRow2CountsDownWhileACommandIsTyped) {
    GameWindow game;
    ASSERT_TRUE(pass_prologue(game));
    game.type("abc");
    const Expected typing = room_screen(1, "ABC");
    ASSERT_TRUE(shows(game, typing));
    const auto first_look = steady_clock::now();
    const int first = clock_shown(game.last_seen()[1]).value();

    // Three seconds fewer take about three seconds: from two to four, as the
    // figures are whole seconds, and a little more where frames come late.
    const auto later = game.wait_for([&](const ScreenRows& shown) {
        return matches(shown, typing) && clock_shown(shown[1]) <= first - 3;
    });
    const double seconds = std::chrono::duration<double>(steady_clock::now() - first_look).count();
    ASSERT_TRUE(later) << "the clock stays at " << first << " s:\n" << lines(game.last_seen());
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 6.0);
}

}  // namespace
}  // namespace window_test
