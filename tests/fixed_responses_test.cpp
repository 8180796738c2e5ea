/*
 * Checks the fixed_responses table against a hand-written design of 45 entries, and checks the
 * layout of every page. Each Expected row gives the command, condition, room, number of shown rows
 * and a word the page must contain, in table order. Other tests check the layout of each shown
 * row, the total number of rows and how page lengths are spread. A last test checks that no
 * command, condition and room triple answers twice.
 */
#include "adventure/fixed_responses.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace adventure {
namespace {

// One design row; the two entries with a held-item condition carry room 0, while every in_room
// entry names the room where it answers.
struct Expected {
    std::string_view command;
    Condition condition;
    int room;
    int rows;
    std::string_view named;  // the person or object the page must name; empty for set rows
};

// Short aliases keep each design row on one line.
constexpr Condition lantern = Condition::lantern_held;
constexpr Condition sword = Condition::sword_held;
constexpr Condition room = Condition::in_room;

// The design of the responses, in the order the command handler tests them.
constexpr std::array<Expected, 45> expected{{
    {"EXAMINE LANTERN", lantern, 0, 2, "lantern"},
    {"EXAMINE SWORD", sword, 0, 2, "sword"},
    {"EXAMINE PORTRAITS", room, 45, 3, "Portraits"},
    {"EXAMINE WINDOW", room, 70, 1, "Window"},
    {"EXAMINE WINE BARREL", room, 72, 2, "Wine Barrel"},
    {"OPEN WINE BARREL", room, 72, 2, "Wine Barrel"},
    {"EXAMINE DETAILED PORTRAITS", room, 74, 3, "Detailed Portraits"},
    {"EXAMINE FLESH", room, 87, 2, "Flesh"},
    {"EXAMINE WINDOW", room, 94, 4, "Window"},
    {"EXAMINE FISHERMAN", room, 3, 2, "Fisherman"},
    {"TALK TO FISHERMAN", room, 3, 5, "Fisherman"},
    {"EXAMINE THE COUNT", room, 23, 2, "the Count"},
    {"EXAMINE TEMPTRESS", room, 36, 3, "Temptress"},
    {"TALK TO TEMPTRESS", room, 36, 4, "Temptress"},
    {"EXAMINE WOMAN", room, 41, 2, "Woman"},
    {"TALK TO WOMAN", room, 41, 1, "Woman"},
    {"EXAMINE DUKE", room, 47, 2, "Duke"},
    {"TALK TO DUKE", room, 47, 2, "Duke"},
    {"EXAMINE OLD WOMAN", room, 54, 3, "Old Woman"},
    {"TALK TO OLD WOMAN", room, 54, 1, "Old Woman"},
    {"EXAMINE AMANDA", room, 64, 3, "Amanda"},
    {"TALK TO AMANDA", room, 64, 3, "Amanda"},
    {"EXAMINE GHOST", room, 69, 2, "Ghost"},
    {"TALK TO GHOST", room, 69, 1, "Ghost"},
    {"EXAMINE SERVANT", room, 77, 3, "Servant"},
    {"EXAMINE BODIES", room, 84, 3, "Bodies"},
    {"EXAMINE MIRA", room, 90, 4, "Mira"},
    {"TALK TO MIRA", room, 90, 4, "Mira"},
    {"EXAMINE BEING", room, 93, 4, "Being"},
    {"EXAMINE MONSTER", room, 95, 4, "Monster"},
    {"EXAMINE MAIDEN", room, 99, 2, "Maiden"},
    {"TALK TO MAIDEN", room, 99, 1, "Maiden"},
    {"EXAMINE SKELETONS", room, 102, 3, "Skeletons"},
    {"EXAMINE FLESHY MOUNDS", room, 103, 3, "Fleshy Mounds"},
    {"TOUCH FLESHY MOUNDS", room, 103, 1, ""},
    {"EXAMINE SKELETON", room, 106, 2, "Skeleton"},
    {"USE SWORD", room, 106, 3, "Skeleton"},
    {"EXAMINE KNIGHT", room, 111, 5, "Knight"},
    {"SEARCH KNIGHT", room, 111, 1, ""},
    {"EXAMINE PEOPLE", room, 115, 2, "People"},
    {"TALK TO PEOPLE", room, 115, 1, "People"},
    {"LISTEN TO CONVERSATION", room, 115, 4, "Conversation"},
    {"EXAMINE COUNT", room, 116, 3, "Count"},
    {"EXAMINE COUNT", room, 119, 4, "Count"},
    {"TALK TO COUNT", room, 119, 5, "Count"},
}};

// Joins every row of the page, including the empty rows past row_count, with one space after each,
// so find can search the whole page at once.
std::string page_text(const FixedResponse& response) {
    std::string text;
    for (std::string_view row : response.page) text.append(row).append(" ");
    return text;
}

// Only the first expected.size() entries are compared here; PageLengthsAddUp pins the table to 45
// shown pages. An empty named is found at position 0, so the two set rows check only their other
// fields.
TEST(FixedResponses, EntriesFollowTheDesignInOrder) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        const FixedResponse& actual = fixed_responses[i];
        EXPECT_EQ(actual.command, expected[i].command);
        EXPECT_EQ(actual.condition, expected[i].condition);
        EXPECT_EQ(actual.room, expected[i].room);
        EXPECT_EQ(actual.row_count(), expected[i].rows);
        EXPECT_NE(page_text(actual).find(expected[i].named), std::string::npos)
            << "the page should name " << expected[i].named;
    }
}

TEST(FixedResponses, EveryRowFitsTheScreenAndStartsItsOwnStoryMark) {
    for (std::size_t i = 0; i < fixed_responses.size(); ++i) {
        const FixedResponse& response = fixed_responses[i];
        for (int r = 0; r < static_cast<int>(response.page.size()); ++r) {
            SCOPED_TRACE("entry " + std::to_string(i + 1) + ", row " + std::to_string(r + 1));
            std::string_view row = response.page[r];
            // Rows at or past row_count are not shown and must be empty; on a 2-row page, every
            // row from the third on is checked for emptiness only.
            if (r >= response.row_count()) {
                EXPECT_TRUE(row.empty()) << "a row after a gap is never shown";
                continue;
            }
            EXPECT_TRUE(row.starts_with("/ "));
            EXPECT_LE(row.size(), 73u);
            EXPECT_NE(row.back(), ' ');
            EXPECT_EQ(row.find("  "), std::string_view::npos) << "words are broken, not spaced";
            // Printable ASCII only; char is signed here, so any byte above 127 compares as
            // negative and fails.
            for (char c : row) EXPECT_TRUE(c >= 32 && c <= 126) << "code " << int(c);
        }
    }
}

// Counts pages by length and sums their rows; 8×1 + 14×2 + 12×3 + 8×4 + 3×5 = 119 rows over 45
// pages. A page with 0 rows would add a key 0 and fail the map comparison.
TEST(FixedResponses, PageLengthsAddUp) {
    std::map<int, int> pages_by_rows;
    int rows = 0;
    for (const FixedResponse& response : fixed_responses) {
        ++pages_by_rows[response.row_count()];
        rows += response.row_count();
    }
    EXPECT_EQ(rows, 119);
    EXPECT_EQ(pages_by_rows, (std::map<int, int>{{1, 8}, {2, 14}, {3, 12}, {4, 8}, {5, 3}}));
}

TEST(FixedResponses, AtMostOnePageAnswersACommandAnywhere) {
    std::set<std::tuple<std::string_view, Condition, int>> seen;
    for (const FixedResponse& response : fixed_responses) {
        // emplace returns false in .second for a triple already seen. The two "EXAMINE WINDOW"
        // entries differ only in room (70 and 94), so both pass.
        EXPECT_TRUE(seen.emplace(response.command, response.condition, response.room).second)
            << response.command << " in room " << response.room;
    }
}

}  // namespace
}  // namespace adventure
