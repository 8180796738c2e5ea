// The fixed responses as the player meets them: which command answers where,
// the page it shows, and the key that ends the page.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/fixed_responses.h"
#include "adventure/room_map.h"
#include "screen/key_codes.h"
#include "tests/game_run.h"
#include "tests/transcript.h"

namespace adventure_test {
namespace {

using adventure::Condition;
using adventure::fixed_responses;
using adventure::FixedResponse;
using screen::SpecialKey;

// The room's own screen, waiting for a command with nothing typed yet; the
// clock above the castle is left out, as it has run on differently.
void expect_location(GameRun& game, int room) {
    EXPECT_EQ(game.text(3, 30), transcript_rows("room " + std::to_string(room), 3, 30));
}

// The page of the entry counted from 1.
std::string response_page(std::size_t entry) {
    return lines(transcript_screen("response " + std::to_string(entry)));
}

// The direction word of the first way out of a room, and where it leads.
std::pair<std::string, int> first_exit(int room) {
    constexpr std::array<const char*, 4> words{"N", "E", "S", "W"};
    for (std::size_t direction = 0; direction < 4; ++direction) {
        if (int next = adventure::room_moves[room][direction]) return {words[direction], next};
    }
    return {"", room};
}

// Each entry answers with its page where it applies and then gives the room
// back, and answers next door only if it holds anywhere.
TEST(Responses, EachEntryAnswersWhereItAppliesAndNowhereElse) {
    for (std::size_t i = 0; i < fixed_responses.size(); ++i) {
        const FixedResponse& response = fixed_responses[i];
        SCOPED_TRACE("entry " + std::to_string(i + 1) + ": " + std::string(response.command));
        const bool anywhere = response.condition != Condition::in_room;
        const int home = anywhere ? 1 : response.room;
        const auto [way, next_door] = first_exit(home);

        GameRun game(home);
        game.command(response.command);
        // Long after the keys of the command were typed, the page still stands.
        EXPECT_EQ(game.text(), response_page(i + 1));
        game.any_key();
        expect_location(game, home);

        game.command(way);
        ASSERT_EQ(game.state().current_room, next_door);
        game.command(response.command);
        if (anywhere) {
            EXPECT_EQ(game.text(), response_page(i + 1));
            game.any_key();
        }
        expect_location(game, next_door);
    }
}

// Two entries share "EXAMINE WINDOW" and two "EXAMINE COUNT"; room 23 has its
// own "EXAMINE THE COUNT". Each answers only in its room, with its own page.
TEST(Responses, SharedWordsAnswerOnlyInTheirOwnRoom) {
    struct Case {
        std::string_view command;
        int room;
        int entry;  // counted from 1; 0 for no page
    };
    const Case cases[]{
        {"EXAMINE WINDOW", 70, 4},     {"EXAMINE WINDOW", 94, 9},     {"EXAMINE COUNT", 116, 43},
        {"EXAMINE COUNT", 119, 44},    {"EXAMINE COUNT", 23, 0},      {"EXAMINE THE COUNT", 23, 12},
        {"EXAMINE THE COUNT", 116, 0}, {"EXAMINE THE COUNT", 119, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " in room " + std::to_string(c.room));
        GameRun game(c.room);
        game.command(c.command);
        if (c.entry != 0) {
            EXPECT_EQ(game.text(), response_page(c.entry));
            game.any_key();
        }
        expect_location(game, c.room);
    }
}

TEST(Responses, UseSwordAnswersIn106WinsIn119AndIsIgnoredIn105) {
    {
        SCOPED_TRACE("room 106");
        GameRun game(106);
        game.command("USE SWORD");
        EXPECT_EQ(game.text(), response_page(37));
        game.any_key();
        expect_location(game, 106);
        EXPECT_EQ(game.state().current_room, 106);
        EXPECT_EQ(game.state().has_sword, 1);
        EXPECT_FALSE(game.runtime().ended());
    }
    {
        SCOPED_TRACE("room 119");
        GameRun game(119);
        game.command("USE SWORD");
        // No page first: the victory screen is straight up.
        EXPECT_EQ(game.row(1), std::string(79, '-')) << game.text();
        EXPECT_EQ(game.row(30), "Press any key to continue");
    }
    {
        SCOPED_TRACE("room 105");
        GameRun game(105);
        game.command("USE SWORD");
        expect_location(game, 105);
        EXPECT_EQ(game.state().current_room, 105);
        EXPECT_FALSE(game.runtime().ended());
    }
}

TEST(Responses, PageStaysThroughModifierKeysAndEndsOnAnArrowKey) {
    GameRun game(3);
    game.command("TALK TO FISHERMAN");
    const std::string page = response_page(11);
    game.runtime().run_for(2);
    EXPECT_EQ(game.text(), page);
    for (SpecialKey key : {SpecialKey::shift_left, SpecialKey::shift_right, SpecialKey::ctrl_left,
                           SpecialKey::ctrl_right, SpecialKey::alt_left, SpecialKey::alt_right}) {
        game.runtime().press_special(key);
        game.runtime().release_special(key);
        game.runtime().run_for(0.2);
        EXPECT_EQ(game.text(), page) << "after modifier " << static_cast<int>(key);
    }
    game.runtime().press_special(SpecialKey::up);
    game.runtime().release_special(SpecialKey::up);
    game.runtime().run_for(0.2);
    expect_location(game, 3);
}

}  // namespace
}  // namespace adventure_test
