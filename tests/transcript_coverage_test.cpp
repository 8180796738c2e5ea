// Every row of text the game shows stands in some transcript's expected
// screens, so that a changed letter anywhere fails a replay.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "adventure/fixed_responses.h"
#include "adventure/room_description.h"
#include "tests/game_run.h"
#include "tests/transcript.h"

namespace adventure_test {
namespace {

// Every expected row of every step in every transcript, gathered into one set; the rows are stored
// with trailing spaces removed, so each text checked below must be in that form to match.
std::set<std::string> rows_in_transcripts() {
    std::set<std::string> rows;
    for (const auto& file : transcript_files()) {
        for (const TranscriptStep& step : read_transcript(file).steps) {
            rows.insert(step.screen.begin(), step.screen.end());
        }
    }
    return rows;
}

// Cuts trailing spaces; a row of spaces only becomes empty, since find_last_not_of gives npos and
// npos + 1 wraps to 0.
std::string trimmed(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

// A screen's rows as the game shows them; the story pages are printed by
// code of their own, so they are read off the screen rather than a table.
struct Shown {
    std::string what;
    std::vector<std::string> rows;
};

// Each screen comes from a game of its own, so no state carries from one capture to the next; the
// inventory run jumps the clock by 90000 and then needs a key before the time-out screen shows.
std::vector<Shown> story_screens() {
    std::vector<Shown> screens;
    {
        GameRun game;
        game.runtime().run_for(0.5);
        screens.push_back({"the prologue", game.rows()});
    }
    {
        GameRun game(1);
        game.command("help");
        screens.push_back({"the help page", game.rows()});
    }
    {
        GameRun game(1);
        game.command("inventory");
        screens.push_back({"the inventory page", game.rows()});
        game.runtime().jump_clock(90000);
        game.any_key();
        screens.push_back({"the time-out screen", game.rows()});
    }
    {
        GameRun game(119);
        game.command("use sword");
        game.runtime().run_for(1);
        screens.push_back({"the victory screen", game.rows()});
    }
    return screens;
}

TEST(TranscriptCoverage, EveryRowOfEveryTextIsInSomeTranscript) {
    const std::set<std::string> covered = rows_in_transcripts();
    std::string missing;
    // Empty rows are never reported; the row index is shown counted from 1, so index 0 reads as
    // "row 1".
    auto check = [&](const std::string& what, std::size_t row, const std::string& text) {
        if (!text.empty() && !covered.contains(text)) {
            missing += what + ", row " + std::to_string(row + 1) + ": \"" + text + "\"\n";
        }
    };
    // Room descriptions are trimmed before the check, while fixed response rows are checked as
    // they stand.
    for (int room = 1; room <= 120; ++room) {
        const std::vector<std::string> rows = adventure::room_description(room);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            check("room " + std::to_string(room) + "'s framed description", row, trimmed(rows[row]));
        }
    }
    for (std::size_t entry = 0; entry < adventure::fixed_responses.size(); ++entry) {
        const adventure::FixedResponse& response = adventure::fixed_responses[entry];
        for (int row = 0; row < response.row_count(); ++row) {
            check("response " + std::to_string(entry + 1) + " (" + std::string(response.command) + ")", row,
                  std::string(response.page[row]));
        }
    }
    for (const Shown& screen : story_screens()) {
        // A screen whose first two rows are both empty counts as not shown, and ASSERT stops the
        // whole test there rather than report its rows.
        ASSERT_FALSE(screen.rows[0].empty() && screen.rows[1].empty()) << screen.what << " was not shown";
        for (std::size_t row = 0; row < screen.rows.size(); ++row) check(screen.what, row, screen.rows[row]);
    }
    EXPECT_TRUE(missing.empty()) << "These rows appear in no transcript's screens:\n" << missing;
}

}  // namespace
}  // namespace adventure_test
