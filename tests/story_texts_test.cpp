// The story rows of the prologue, the victory and the time-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/endings.h"
#include "adventure/prologue.h"

namespace adventure {
namespace {

// Each story row must have its exact width, so that the frames and margins
// around it line up, and be plain words broken between rows.
void expect_rows(std::span<const std::string_view> rows, const std::vector<std::size_t>& widths,
                 std::string_view prefix) {
    ASSERT_EQ(rows.size(), widths.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + std::string(rows[i]));
        std::string_view text = rows[i];
        EXPECT_EQ(text.size(), widths[i]);
        EXPECT_TRUE(text.starts_with(prefix));
        text.remove_prefix(std::min(prefix.size(), text.size()));
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        EXPECT_EQ(text.find("  "), std::string_view::npos);
        for (char c : text) EXPECT_TRUE(c >= 32 && c <= 126) << "code " << int(c);
    }
}

TEST(StoryTexts, PrologueLinesFillTheBoxExactly) {
    expect_rows(prologue_story, {73, 72, 72, 72, 74, 71, 73, 11}, "");
    EXPECT_TRUE(prologue_story[0].starts_with("After a long journey at sea,"));
}

TEST(StoryTexts, EndingRowsHaveTheirWidthsAndOpenWithTheKillingBlow) {
    expect_rows(ending_story, {77, 75, 77, 79, 76, 79, 79, 77, 57}, "/ ");
    EXPECT_TRUE(ending_story[0].starts_with("/ You thrust your sword into the Count's heart."));
}

TEST(StoryTexts, TimeUpRowsHaveTheirWidths) { expect_rows(time_up_story, {64, 67}, "/ "); }

}  // namespace
}  // namespace adventure
