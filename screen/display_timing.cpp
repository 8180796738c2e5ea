/*
 * Decides when the display should refresh next. That is one display period after the last tick
 * and, for a changed page, no sooner than drawing_time after the change was first seen.
 */
#include "screen/display_timing.h"

#include <algorithm>

namespace screen {

std::optional<double> DisplayTiming::next_tick(DisplayNeed need, double now) {
    if (need == DisplayNeed::none) {
        page_changed_since_.reset();
        return std::nullopt;
    }
    // The first time a need is seen stays until ticked or a none resets it.
    if (!page_changed_since_) page_changed_since_ = now;
    double due = last_tick_ + 1.0 / display_rate;
    if (need == DisplayNeed::page_changed) due = std::max(due, *page_changed_since_ + drawing_time);
    return std::max(due, now);
}

void DisplayTiming::ticked(double now) {
    last_tick_ = now;
    page_changed_since_.reset();
}

}  // namespace screen
