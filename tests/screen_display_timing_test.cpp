// When automatic display's ticks come, as the real window and the headless
// one both give them.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "screen/display_timing.h"
#include "screen/page.h"
#include "screen/render.h"

namespace screen {
namespace {

// Shortest gap allowed between two ticks.
constexpr double rate_gap = 1.0 / display_rate;
// How long a changed page waits after the change is first seen, so the game can finish drawing it.
constexpr double drawing = DisplayTiming::drawing_time;

// One look of the window: what the screen needs at `now`, when the timing
// says the next tick is due, and whether the window ticks then.
struct Look {
    DisplayNeed need;
    double now;
    std::optional<double> due;
    // Only looks marked true report a tick to the timing, and that tick becomes the base for the
    // next rate gap.
    bool ticks = false;
};

struct Scenario {
    const char* what;
    std::vector<Look> looks;
};

TEST(DisplayTiming, TicksOnlyWhenNeededAtMostDisplayRateASecond) {
    const auto none = DisplayNeed::none;
    const auto changed = DisplayNeed::page_changed;
    const auto awaited = DisplayNeed::frame_awaited;
    // Each scenario starts from a fresh DisplayTiming, so no state carries over between scenarios.
    const std::vector<Scenario> scenarios{
        {"nothing to show", {{none, 10, std::nullopt}, {none, 11, std::nullopt}}},
        {"a changed page once the game has had time to finish it",
         {{changed, 10, 10 + drawing},
          {changed, 10 + drawing, 10 + drawing, true},
          {none, 10.01, std::nullopt}}},
        {"the drawing time counts from the change first seen",
         {{changed, 10, 10 + drawing}, {changed, 10.003, 10 + drawing}}},
        {"an awaited frame at once", {{awaited, 10, 10, true}}},
        {"no faster than the rate",
         {{awaited, 10, 10, true},
          {changed, 10.01, 10 + rate_gap},
          {awaited, 10.02, 10 + rate_gap},
          {awaited, 10 + rate_gap, 10 + rate_gap, true}}},
        {"a page changed long after the last tick waits only the drawing time",
         {{awaited, 10, 10, true}, {changed, 12, 12 + drawing}}},
        {"a late look ticks at once", {{changed, 10, 10 + drawing}, {changed, 10.5, 10.5, true}}},
        {"a change undone before its tick needs none; the next waits anew",
         {{changed, 10, 10 + drawing}, {none, 10.002, std::nullopt}, {changed, 10.003, 10.003 + drawing}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        DisplayTiming timing;
        for (const Look& look : scenario.looks) {
            SCOPED_TRACE(look.now);
            // Gives no time when nothing needs showing. Otherwise it gives the later of the
            // drawing delay and the rate gap: after a tick at 10, a change seen at 10.01 is due at
            // 10 + rate_gap rather than 10.01 + drawing.
            const std::optional<double> due = timing.next_tick(look.need, look.now);
            ASSERT_EQ(due.has_value(), look.due.has_value());
            if (due) {
                EXPECT_DOUBLE_EQ(*due, *look.due);
            }
            // Called at the look's own time, which is the due time in every scenario that ticks.
            if (look.ticks) timing.ticked(look.now);
        }
    }
}

TEST(ChangedRows, TheBandFromTheFirstToTheLastRowThatDiffers) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changed_cells;  // row, column
        std::optional<RowBand> band;
    };
    const std::vector<Case> cases{
        {"nothing", {}, std::nullopt},
        {"one cell", {{1, 1}}, RowBand{1, 1}},
        {"two rows apart", {{17, 40}, {3, 80}}, RowBand{3, 17}},
        {"the last cell", {{30, 80}}, RowBand{30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value-initialised page serves as the unchanged state.
        Page before{};
        Page after = before;
        // Only the background changes, so the characters match and the comparison must look at
        // every field of a cell; rows and columns count from 1, up to 30 and 80.
        for (auto [row, column] : c.changed_cells) cell_at(after, row, column).bg = 4;
        // The band runs from the first to the last differing row, including the unchanged rows
        // between them, whatever order the cells were changed in.
        EXPECT_EQ(changed_rows(before, after), c.band);
    }
}

}  // namespace
}  // namespace screen
