// The command handler: normalising a line, the order of its tests, and the
// help and inventory pages.

#include <gtest/gtest.h>

#include <string>

#include "adventure/command_handler.h"
#include "tests/game_run.h"
#include "tests/transcript.h"

namespace adventure_test {
namespace {

// Only spaces at either end are trimmed: inner double spaces stay, a leading tab stays, and blank
// input becomes empty.
TEST(CommandHandler, NormalisesCaseAndOuterSpacesOnly) {
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"  quit  ", "QUIT"},
        {"go  north", "GO  NORTH"},
        {"Use Sword ", "USE SWORD"},
        {"   ", ""},
        {"", ""},
        {"\tq", "\tQ"},
    };
    // clang-format on
    for (const auto& [line, normalised] : cases) EXPECT_EQ(adventure::normalise_command(line), normalised);
}

// What a command left on the screen, as outcome_of tells it.
enum class Outcome { redrawn, moved, page, program_end };

// Tested in order: the program-end prompt on the last row, then any text on the top row, which the
// test takes as a page, and otherwise whether the room changed.
Outcome outcome_of(GameRun& game, int room_before) {
    auto rows = game.rows();
    if (rows[29] == "Press any key to continue") return Outcome::program_end;
    if (!rows[0].empty()) return Outcome::page;
    return game.state().current_room == room_before ? Outcome::redrawn : Outcome::moved;
}

// The cases pin the order: quit words, then moves, then pages. Matches are made on the normalised
// line, so "go  east" with two spaces and "quitter" fall through to a redraw, and "talk to
// fisherman" is a page in room 3 but not in room 4.
TEST(CommandHandler, EachLineMeetsItsTestInOrder) {
    struct Case {
        int room;
        std::string line;
        Outcome outcome;
    };
    // clang-format off
    const Case cases[] = {
        {1, "  q  ", Outcome::program_end},     {1, "quit", Outcome::program_end},
        {1, "End", Outcome::program_end},       {1, "exit", Outcome::program_end},
        {1, "e", Outcome::moved},               {1, "  go east ", Outcome::moved},
        {1, "go  east", Outcome::redrawn},      {1, "n", Outcome::redrawn},
        {1, "h", Outcome::page},                {1, "items", Outcome::page},
        {1, "", Outcome::redrawn},              {1, "   ", Outcome::redrawn},
        {1, "quitter", Outcome::redrawn},       {1, "take sword", Outcome::redrawn},
        {1, "talk", Outcome::redrawn},          {1, "examine sword", Outcome::page},
        {3, "talk to fisherman", Outcome::page}, {4, "talk to fisherman", Outcome::redrawn},
        {1, "use sword", Outcome::redrawn},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh game for each case, so that no move or page carries over.
        GameRun game(c.room);
        game.command(c.line);
        EXPECT_EQ(outcome_of(game, c.room), c.outcome) << "\"" << c.line << "\" in room " << c.room;
    }
}

TEST(CommandHandler, QuitLeavesTheLastFrameAboveTheProgramEnd) {
    GameRun game(1);
    game.command(" quit ");
    auto rows = game.rows();
    EXPECT_EQ(rows[24], ">  QUIT");  // the echo as typed, before the handler trims it
    EXPECT_EQ(rows[1], "                                [  1440: 0  ]");
    EXPECT_EQ(rows[19], std::string(72, '_'));
    EXPECT_EQ(rows[29], "Press any key to continue");
    // Shift alone is no key for the program end: half a second later the program still runs, and
    // only a real key exits with 0.
    game.runtime().press_special(screen::SpecialKey::shift_left);
    game.runtime().run_for(0.5);
    EXPECT_FALSE(game.runtime().ended());
    game.any_key();
    EXPECT_EQ(game.runtime().exit_code(), 0);
}

TEST(CommandHandler, HelpPageNeedsTwoKeysOfWhichTheFirstMayBeShiftAlone) {
    const std::string help = lines(transcript_screen("help"));
    GameRun game(1);
    game.command("help");
    EXPECT_EQ(game.text(), help);
    // The shift counts as the page's first key and the control press counts for nothing. any_key
    // is the second key, after which the room screen is back and the room is unchanged.
    game.runtime().press_special(screen::SpecialKey::shift_left);
    game.runtime().run_for(0.2);
    EXPECT_EQ(game.text(), help);
    game.runtime().press_special(screen::SpecialKey::ctrl_left);  // no entry: the page stays
    game.runtime().run_for(0.2);
    EXPECT_EQ(game.text(), help);
    game.any_key();
    EXPECT_EQ(game.row(18), "If you are stuck just type HELP.");
    EXPECT_EQ(game.state().current_room, 1);
}

TEST(CommandHandler, InventoryListsBothItemsAndGoesOnOneKey) {
    const std::string inventory = lines(transcript_screen("inventory"));
    GameRun game(1);
    game.command("INV");
    EXPECT_EQ(game.text(), inventory);
    // Alt alone is no key here, so the page stays until any_key.
    game.runtime().press_special(screen::SpecialKey::alt_left);
    game.runtime().run_for(0.2);
    EXPECT_EQ(game.text(), inventory);
    game.any_key();
    EXPECT_EQ(game.row(18), "If you are stuck just type HELP.");
}

}  // namespace
}  // namespace adventure_test
