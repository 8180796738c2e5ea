/*
 * Checks every room description in adventure::room_texts against a hand-kept table of expected
 * facts for rooms 1 to 120: how many rows each text wraps into at a width of 71, which of those
 * rows fill the width exactly, and which capitalised names may stand mid-sentence. One test checks
 * the table itself against fixed layout totals, so a wrong entry cannot quietly match a wrong
 * text. The others wrap each text with adventure::wrap_words and check its rows, its spacing and
 * characters, and its capitals. The helpers find whole-word occurrences of a name and decide
 * whether a position starts a sentence.
 */
#include "adventure/room_texts.h"
#include "adventure/word_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Wrapping width for every room; a row of exactly this length counts as full, and the wrap test
// allows that only for rows listed in full_rows.
constexpr std::size_t row_width = 71;

// One table entry: room is the index into adventure::room_texts, and the numbers in full_rows
// count rows from 1.
struct RoomFacts {
    int room;
    int rows;                             // screen rows after wrapping
    std::vector<int> full_rows;           // rows whose text is exactly 71 characters
    std::vector<std::string_view> names;  // written with capitals also mid-sentence
};

// Sailor (12), Woman (21) and Lord (52) are capitalised though no command names them.
const std::vector<RoomFacts> rooms = {
    {1, 3, {2}, {}},
    {2, 1, {1}, {}},
    {3, 2, {}, {"Fisherman"}},
    {4, 2, {}, {}},
    {5, 2, {}, {}},
    {6, 3, {1}, {}},
    {7, 2, {}, {}},
    {8, 2, {}, {}},
    {9, 2, {}, {}},
    {10, 2, {}, {}},
    {11, 2, {}, {}},
    {12, 1, {}, {"Sailor"}},
    {13, 3, {}, {}},
    {14, 2, {}, {}},
    {15, 2, {}, {}},
    {16, 2, {}, {}},
    {17, 2, {1}, {}},
    {18, 2, {1}, {}},
    {19, 2, {}, {}},
    {20, 3, {}, {}},
    {21, 3, {1, 2}, {"Woman"}},
    {22, 2, {}, {}},
    {23, 3, {}, {"Count"}},
    {24, 3, {}, {}},
    {25, 2, {}, {}},
    {26, 2, {}, {}},
    {27, 2, {}, {}},
    {28, 2, {}, {}},
    {29, 2, {}, {}},
    {30, 3, {}, {}},
    {31, 2, {}, {}},
    {32, 2, {}, {}},
    {33, 2, {}, {}},
    {34, 1, {}, {}},
    {35, 1, {}, {}},
    {36, 3, {}, {"Temptress"}},
    {37, 2, {1}, {}},
    {38, 2, {1}, {}},
    {39, 2, {}, {}},
    {40, 2, {}, {}},
    {41, 2, {1}, {"Woman"}},
    {42, 2, {}, {}},
    {43, 2, {}, {}},
    {44, 1, {}, {}},
    {45, 3, {}, {"Portraits"}},
    {46, 2, {}, {}},
    {47, 2, {}, {"Duke"}},
    {48, 3, {}, {}},
    {49, 3, {}, {}},
    {50, 2, {}, {}},
    {51, 3, {1}, {}},
    {52, 2, {}, {"Lord"}},
    {53, 1, {}, {}},
    {54, 2, {}, {"Old Woman"}},
    {55, 2, {}, {}},
    {56, 2, {}, {}},
    {57, 2, {}, {}},
    {58, 2, {}, {}},
    {59, 2, {}, {}},
    {60, 2, {}, {}},
    {61, 1, {}, {}},
    {62, 2, {1}, {}},
    {63, 2, {}, {}},
    {64, 2, {}, {"Amanda"}},
    {65, 2, {}, {}},
    {66, 2, {}, {}},
    {67, 1, {}, {}},
    {68, 2, {1}, {}},
    {69, 2, {}, {"Ghost"}},
    {70, 2, {}, {"Window"}},
    {71, 2, {}, {}},
    {72, 3, {2}, {"Wine Barrel"}},
    {73, 2, {}, {}},
    {74, 4, {}, {"Detailed Portraits"}},
    {75, 2, {}, {}},
    {76, 1, {}, {}},
    {77, 2, {}, {"Servant"}},
    {78, 2, {}, {}},
    {79, 2, {}, {}},
    {80, 1, {}, {}},
    {81, 2, {}, {}},
    {82, 2, {}, {}},
    {83, 2, {}, {}},
    {84, 1, {}, {"Bodies"}},
    {85, 2, {}, {}},
    {86, 2, {1}, {}},
    {87, 1, {}, {"Flesh"}},
    {88, 2, {}, {}},
    {89, 2, {}, {}},
    {90, 2, {}, {"Mira"}},
    {91, 1, {}, {}},
    {92, 2, {}, {}},
    {93, 2, {}, {"Being"}},
    {94, 1, {}, {"Window"}},
    {95, 2, {}, {"Monster"}},
    {96, 1, {}, {}},
    {97, 1, {}, {}},
    {98, 2, {}, {}},
    {99, 2, {}, {"Maiden"}},
    {100, 2, {}, {}},
    {101, 2, {}, {}},
    {102, 2, {}, {"Skeletons"}},
    {103, 1, {}, {"Fleshy Mounds"}},
    {104, 3, {1}, {}},
    {105, 2, {}, {}},
    {106, 2, {}, {"Skeleton"}},
    {107, 2, {}, {}},
    {108, 2, {}, {}},
    {109, 2, {}, {}},
    {110, 2, {}, {}},
    {111, 2, {}, {"Knight"}},
    {112, 2, {}, {}},
    {113, 2, {}, {}},
    {114, 2, {}, {}},
    {115, 2, {}, {"People", "Conversation"}},
    {116, 2, {}, {"Count"}},
    {117, 2, {}, {}},
    {118, 2, {1}, {}},
    {119, 3, {2}, {"Count"}},
    {120, 3, {}, {}},
};

// The cast to unsigned char keeps std::isalpha defined for chars with negative values.
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A sentence starts the text or follows a full stop, question or exclamation mark.
bool starts_sentence(std::string_view text, std::size_t pos) {
    // Searches backwards from the character before pos, skipping spaces; for "Dark. The" and pos 6
    // ('T') it lands on the full stop at 4. At pos 0 the search result is unused, because the next
    // line returns true first.
    std::size_t before = text.find_last_not_of(' ', pos == 0 ? 0 : pos - 1);
    // Text made only of spaces before pos gives npos, which also counts as a sentence start.
    return pos == 0 || before == std::string_view::npos ||
           std::string_view(".!?").find(text[before]) != std::string_view::npos;
}

// Start positions of `name` as whole words ("Skeleton" does not match "Skeletons").
std::vector<std::size_t> find_name(std::string_view text, std::string_view name) {
    // A multi-word name such as "Old Woman" is searched as one string, space included.
    std::vector<std::size_t> found;
    // Each search resumes one past the last hit, so overlapping occurrences are found too.
    for (std::size_t pos = text.find(name); pos != std::string_view::npos; pos = text.find(name, pos + 1)) {
        std::size_t end = pos + name.size();
        // Only letters break a match, so "Count" matches in "Count's" or "Count." but "Skeleton"
        // fails in "Skeletons" because the following 's' is a letter.
        if ((pos == 0 || !is_letter(text[pos - 1])) && (end == text.size() || !is_letter(text[end])))
            found.push_back(pos);
    }
    return found;
}

TEST(RoomTexts, FactsTableCoversEveryRoomWithTheLayoutTotals) {
    // The table must hold exactly the 120 rooms.
    ASSERT_EQ(rooms.size(), 120u);
    int rows_in_part[3] = {};
    int rooms_with_rows[5] = {};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // Entries must be in room order, starting at 1, because the index arithmetic below relies
        // on it.
        ASSERT_EQ(rooms[i].room, static_cast<int>(i) + 1);
        // i / 40 splits the rooms into three parts: rooms 1 to 40, 41 to 80 and 81 to 120.
        rows_in_part[i / 40] += rooms[i].rows;
        // Indexed by the row count itself, so a room's rows must lie between 1 and 4. The four
        // expected counts below add up to 120 rooms, and 1·17 + 2·85 + 3·17 + 4·1 = 242, which
        // matches the part totals 85 + 81 + 76.
        ++rooms_with_rows[rooms[i].rows];
    }
    EXPECT_EQ(rows_in_part[0], 85);
    EXPECT_EQ(rows_in_part[1], 81);
    EXPECT_EQ(rows_in_part[2], 76);
    EXPECT_EQ(rooms_with_rows[1], 17);
    EXPECT_EQ(rooms_with_rows[2], 85);
    EXPECT_EQ(rooms_with_rows[3], 17);
    EXPECT_EQ(rooms_with_rows[4], 1);
}

TEST(RoomTexts, WrapIntoTheirRowsWithFullWidthRowsOnlyWhereDesigned) {
    for (const RoomFacts& facts : rooms) {
        const std::vector<std::string_view> rows =
            adventure::wrap_words(adventure::room_texts[facts.room], row_width);
        // ASSERT ends the test at the first room whose row count is wrong, so the later per-row
        // messages come only from rooms with the expected number of rows.
        ASSERT_EQ(static_cast<int>(rows.size()), facts.rows) << "room " << facts.room;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            // A row is meant to be full only if its 1-based number appears exactly once in
            // full_rows.
            const bool designed_full = std::count(facts.full_rows.begin(), facts.full_rows.end(), row) == 1;
            EXPECT_LE(rows[r].size(), row_width) << "room " << facts.room << ", row " << row;
            // Full width must match the table both ways. For room 21, rows 1 and 2 must be exactly
            // 71 characters and row 3 must be shorter.
            EXPECT_EQ(rows[r].size() == row_width, designed_full)
                << "room " << facts.room << ", row " << row << ": " << rows[r];
        }
    }
}

TEST(RoomTexts, AreDistinctSingleSpacedPrintableParagraphs) {
    // Index 0 holds no room, because rooms are numbered from 1.
    EXPECT_TRUE(adventure::room_texts[0].empty());
    std::set<std::string_view> distinct;
    for (const RoomFacts& facts : rooms) {
        const std::string_view text = adventure::room_texts[facts.room];
        SCOPED_TRACE("room " + std::to_string(facts.room));
        // Checked first, because front() and back() below need a non-empty view.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        EXPECT_EQ(text.find("  "), std::string_view::npos);
        EXPECT_EQ(text.find('_'), std::string_view::npos);
        // Only ASCII 32 to 126 is accepted, which rules out tabs, newlines and non-ASCII bytes.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; }));
        // insert reports false when an equal text is already in the set, which marks a duplicate.
        EXPECT_TRUE(distinct.insert(text).second) << "same text as another room";
    }
}

TEST(RoomTexts, CapitalsMarkOnlySentenceStartsAndTheRoomsNames) {
    for (const RoomFacts& facts : rooms) {
        const std::string_view text = adventure::room_texts[facts.room];
        SCOPED_TRACE("room " + std::to_string(facts.room));
        // Marks each character covered by an occurrence of a listed name, so capitals inside a
        // name like "Detailed Portraits" are accepted.
        std::vector<bool> in_name(text.size(), false);
        for (std::string_view name : facts.names) {
            const std::vector<std::size_t> found = find_name(text, name);
            // A name heard only at a sentence start would be capitalised anyway.
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [&](std::size_t pos) { return !starts_sentence(text, pos); }))
                << name << " is not named mid-sentence";
            // Every occurrence is marked, including those at a sentence start.
            for (std::size_t pos : found) std::fill_n(in_name.begin() + pos, name.size(), true);
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!std::isupper(static_cast<unsigned char>(text[i]))) continue;
            // A capital must begin a word, so one after a hyphen, a quote or another letter fails.
            EXPECT_TRUE(i == 0 || text[i - 1] == ' ') << "capital inside a word at " << i;
            // The 12-character excerpt shows where the unexplained capital stands.
            EXPECT_TRUE(starts_sentence(text, i) || in_name[i]) << "stray capital at " << text.substr(i, 12);
        }
    }
}

}  // namespace
