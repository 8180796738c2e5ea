// Printing on the character screen: the line rules, the pending break,
// scrolling, and number pictures.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "screen/headless.h"
#include "screen/picture_format.h"
#include "screen/screen.h"

namespace screen {
namespace {

// A text whose characters differ along a row, so that a shifted or repeated
// stretch shows.
std::string letters(std::size_t count) {
    constexpr std::string_view cycle = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += cycle[i % cycle.size()];
    return text;
}

// A row as page_text gives it: `text` starting at `column`.
std::string at(int column, std::string_view text) { return std::string(column - 1, ' ') + std::string(text); }

// Printing needs no waits, so the Screen runs on the test's own thread.
class ScreenText : public ::testing::Test {
protected:
    void SetUp() override { screen.set_screen_mode(); }

    std::vector<std::string> page_rows() { return page_text(window.page(0)); }
    void expect_cursor(int row, int column) {
        EXPECT_EQ(screen.cursor_row(), row);
        EXPECT_EQ(screen.cursor_column(), column);
    }

    ManualSystem system;
    Screen screen{system};
    WindowSide window{screen};
};

TEST_F(ScreenText, LineRules) {
    enum Op { text, line };
    struct Case {
        const char* what;
        int row, column;
        std::string text;
        Op op;
        std::vector<std::pair<int, std::string>> rows_after;  // every other row stays blank
        int cursor_row, cursor_column;
    };
    const std::string l80 = letters(80), l81 = letters(81), l85 = letters(85), l160 = letters(160);
    // One case a line.
    // clang-format off
    const Case cases[] = {
        {"fits the rest of the row", 5, 10, "hello", text, {{5, at(10, "hello")}}, 5, 15},
        {"fits exactly: break pending", 5, 76, "hello", text, {{5, at(76, "hello")}}, 6, 1},
        {"does not fit: next row", 5, 77, "hello", text, {{6, "hello"}}, 6, 6},
        {"does not fit, then a break", 5, 77, "hello", line, {{6, "hello"}}, 7, 1},
        {"over 80 from column 1: no break first", 5, 1, l85, text, {{5, l80}, {6, l85.substr(80)}}, 6, 6},
        {"over 80 from mid-row: break first", 5, 30, l85, text, {{6, l80}, {7, l85.substr(80)}}, 7, 6},
        {"80 and a break: one row", 5, 1, l80, line, {{5, l80}}, 6, 1},
        {"ending at column 80, then a break", 5, 71, "0123456789", line, {{5, at(71, "0123456789")}}, 6, 1},
        {"160 and a break: two rows", 5, 1, l160, line, {{5, l80}, {6, l160.substr(80)}}, 7, 1},
        {"81 and a break", 5, 1, l81, line, {{5, l80}, {6, l81.substr(80)}}, 7, 1},
        {"the empty text and a break: only the break", 5, 10, "", line, {}, 6, 1},
        {"the empty text alone: nothing", 5, 10, "", text, {}, 5, 10},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.clear_screen();
        screen.move_cursor(c.row, c.column);
        if (c.op == line) {
            screen.print_line(c.text);
        } else {
            screen.print_text(c.text);
        }
        std::vector<std::string> expected(rows);
        for (const auto& [row, content] : c.rows_after) expected[row - 1] = content;
        EXPECT_EQ(page_rows(), expected);
        expect_cursor(c.cursor_row, c.cursor_column);
    }
}

TEST_F(ScreenText, PendingBreakIsTakenOnceByWhatFollows) {
    screen.move_cursor(5, 1);
    screen.print_text(letters(80));
    expect_cursor(6, 1);  // where the break will lead, though it has not moved yet
    EXPECT_EQ(page_rows()[5], "");
    screen.print_text("");
    expect_cursor(6, 1);
    screen.print_text("next");
    EXPECT_EQ(page_rows()[4], letters(80));
    EXPECT_EQ(page_rows()[5], "next");
    expect_cursor(6, 5);

    screen.move_cursor(8, 1);
    screen.print_text(letters(80));
    screen.print_line("");
    expect_cursor(9, 1);
    screen.print_text("after");
    EXPECT_EQ(page_rows()[8], "after");
}

TEST_F(ScreenText, MoveCursorCancelsThePendingBreak) {
    screen.move_cursor(8, 71);
    screen.print_text("0123456789");
    expect_cursor(9, 1);
    // Back to the very same place: the next character overwrites column 80
    // instead of going to the next row.
    screen.move_cursor(8, 80);
    expect_cursor(8, 80);
    screen.print_text("X");
    EXPECT_EQ(page_rows()[7], at(71, "012345678X"));
    EXPECT_EQ(page_rows()[8], "");
    screen.move_cursor(12, 3);
    screen.print_text("y");
    EXPECT_EQ(page_rows()[11], at(3, "y"));
    EXPECT_EQ(page_rows()[8], "");
    expect_cursor(12, 4);
}

TEST_F(ScreenText, LineBreakOnRow29ScrollsRows1To29AndLeavesRow30) {
    for (int row = 1; row <= 30; ++row) {
        screen.move_cursor(row, 1);
        screen.print_text("row " + std::to_string(row));
    }
    screen.set_colors(7, 1);  // the cleared row takes the current background
    screen.move_cursor(29, 20);
    screen.print_line("end");

    std::vector<std::string> expected;
    for (int row = 2; row <= 28; ++row) expected.push_back("row " + std::to_string(row));
    expected.push_back("row 29" + at(14, "end"));
    expected.push_back("");
    expected.push_back("row 30");
    EXPECT_EQ(page_rows(), expected);
    expect_cursor(29, 1);
    Page page = window.page(0);
    for (int column = 1; column <= 80; ++column) {
        EXPECT_EQ(cell_at(page, 29, column), (Cell{' ', 7, 1})) << "column " << column;
        EXPECT_EQ(cell_at(page, 30, column).bg, 0) << "column " << column;
    }

    // A break left pending on row 29 also scrolls, once, when it is taken.
    screen.print_text(letters(80));
    expect_cursor(29, 1);
    screen.print_text("z");
    auto after = page_rows();
    EXPECT_EQ(after[0], "row 3");
    EXPECT_EQ(after[27], letters(80));
    EXPECT_EQ(after[28], "z");
    EXPECT_EQ(after[29], "row 30");
    expect_cursor(29, 2);
}

TEST_F(ScreenText, PrintFormattedPrintsAtTheCursorWithoutABreak) {
    screen.set_colors(14, 1);
    screen.move_cursor(3, 5);
    screen.print_formatted("[##:##]", {7, 30.5});
    EXPECT_EQ(page_rows()[2], at(5, "[ 7:31]"));
    EXPECT_EQ(cell_at(window.page(0), 3, 7), (Cell{'7', 14, 1}));
    expect_cursor(3, 12);
}

TEST(PictureFormat, FillsRunsOfHashWithRoundedValues) {
    struct Case {
        std::string_view picture;
        std::initializer_list<double> values;
        std::string expected;
    };
    const Case cases[] = {
        {"###", {5}, "  5"},
        {"###", {0}, "  0"},
        {"###", {123}, "123"},
        {"###", {2.5}, "  3"},  // halfway: away from zero
        {"###", {-2.5}, " -3"},
        {"###", {0.5}, "  1"},
        {"###", {-0.5}, " -1"},
        {"###", {1.49}, "  1"},
        {"#", {-0.4}, "0"},     // no minus sign on a zero
        {"##", {-7}, "-7"},     // the sign takes a place
        {"##", {-10}, "%-10"},  // too wide: whole, after "%"
        {"##", {100}, "%100"},
        {"##", {99.5}, "%100"},  // rounding makes it too wide
        {"[  ####:##  ]", {1439, 5}, "[  1439: 5  ]"},
        {"a#b##c", {1, 2}, "a1b 2c"},
        {"# and #", {1}, "1 and #"},  // a run with no value left stays
        {"no runs", {4}, "no runs"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_picture(c.picture, c.values), c.expected) << "picture \"" << c.picture << "\"";
    }
}

}  // namespace
}  // namespace screen
