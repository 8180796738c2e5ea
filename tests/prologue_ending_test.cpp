// The prologue that opens the game and the victory screen that closes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/adventure_main.h"
#include "screen/key_codes.h"
#include "tests/game_run.h"
#include "tests/transcript.h"

namespace adventure_test {
namespace {

using screen::SpecialKey;

// Text of the story inside the box, trailing spaces removed.
std::string story_text(const std::string& row) {
    std::string text = row.substr(2, 75);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(Prologue, FifteenFramedRowsThatNeedTwoKeys) {
    const std::vector<std::string> expected = transcript_screen("prologue");

    GameRun game;
    auto& runtime = game.runtime();
    runtime.run_for(0.5);
    const std::vector<std::string> shown = runtime.frame_rows();
    EXPECT_EQ(lines(shown), lines(expected));
    for (int row = 2; row <= 15; ++row) EXPECT_EQ(shown[row - 1].size(), 79u) << "row " << row;
    const std::size_t story_widths[]{73, 72, 72, 72, 74, 71, 73, 11};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(story_text(shown[5 + i]).size(), story_widths[i]);

    // Shift alone is no entry; one key is, and leaves the screen as it was.
    runtime.press_special(SpecialKey::shift_left);
    runtime.release_special(SpecialKey::shift_left);
    game.any_key();
    runtime.run_for(1);
    EXPECT_EQ(lines(runtime.frame_rows()), lines(expected));

    runtime.press_special(SpecialKey::down);
    runtime.release_special(SpecialKey::down);
    runtime.run_for(0.5);
    EXPECT_EQ(game.text(20, 25), transcript_rows("room 1", 20, 25));
}

// Keys pressed while the game starts up wait in the buffer: two of them pass
// the prologue without a further key, and the one after them never reaches
// the first command.
TEST(Prologue, PassesAtOnceWithTwoKeysAlreadyWaiting) {
    screen::HeadlessRuntime runtime([](screen::Screen& screen) {
        screen::WindowSide window{screen};
        for (char key : {'a', 'b', 'c'}) {
            window.press_key(key, std::string(1, key));
            window.release_key(key);
        }
        adventure::adventure_main(screen);
    });
    const std::vector<std::string> shown = runtime.page_rows();
    EXPECT_EQ(lines({shown.begin() + 19, shown.begin() + 25}), transcript_rows("room 1", 20, 25))
        << lines(shown);
}

TEST(Ending, VictoryScreenWaitsForOneKeyAndExitsWithCodeZero) {
    GameRun game(119);
    auto& runtime = game.runtime();
    game.command("USE SWORD");
    runtime.run_for(1);
    const std::vector<std::string> shown = runtime.frame_rows();
    EXPECT_EQ(lines(shown), lines(transcript_screen("victory")));
    const std::size_t story_widths[]{77, 75, 77, 79, 76, 79, 79, 77, 57};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(shown[1 + i].size(), story_widths[i]) << "row " << i + 2;
    EXPECT_FALSE(runtime.ended());

    runtime.type("x");
    runtime.run_for(0.2);
    EXPECT_EQ(runtime.exit_code(), 0) << runtime.failure();
}

TEST(Ending, KeysPressedWhileTheVictoryIsPrintedDoNotCloseTheProgram) {
    GameRun game(119);
    auto& runtime = game.runtime();
    // The keys after Enter reach the buffer before the game takes them.
    runtime.type("USE SWORD\nxy");
    runtime.run_for(2);
    EXPECT_EQ(game.text(), lines(transcript_screen("victory")));
    EXPECT_FALSE(runtime.ended());

    runtime.type("z");
    runtime.run_for(0.2);
    EXPECT_EQ(runtime.exit_code(), 0) << runtime.failure();
}

}  // namespace
}  // namespace adventure_test
