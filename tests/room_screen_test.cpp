// Where the room description and the prompt stand on the game screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_run.h"

namespace adventure_test {
namespace {

const std::string frame(72, '_');

TEST(RoomScreen, DescriptionStartsOnRow20AndThePromptFollowsIt) {
    struct Case {
        int room;
        int prompt_row;  // 22 + the room's text rows
    };
    for (const Case c : {Case{1, 25}, Case{2, 23}, Case{74, 26}, Case{119, 25}}) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        GameRun game(c.room);
        std::vector<std::string> below(29 - c.prompt_row, "");
        EXPECT_EQ(game.text(18, 19), lines({"If you are stuck just type HELP.", ""}));
        EXPECT_EQ(game.row(20), frame);
        EXPECT_EQ(game.row(c.prompt_row - 1), frame);
        EXPECT_EQ(game.row(c.prompt_row), ">");
        EXPECT_EQ(game.text(c.prompt_row + 1, 29), lines(below)) << game.text();
    }
}

}  // namespace
}  // namespace adventure_test
