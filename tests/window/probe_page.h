#pragma once

#include "screen/screen.h"

namespace window_test {

// The title the probe's window gets, by which the tests find it.
inline constexpr const char* probe_title = "Ashgrave window probe";

// Sets the title and draws the probe's page: text in all 16 colours on
// contrasting backgrounds, rows that reach column 80, and the bottom row.
void draw_probe_page(screen::Screen& screen);

// Shows how many key events the probe has logged, on rows 6 and 12, so that
// a change of rows in the middle of the page can be seen.
void show_key_count(screen::Screen& screen, int count);

// The busy probe's mark on row 20: until the first key it changes every pass
// between phases 0 and 1, so that the window copies a changed band again and
// again; then it stays at phase 2.
void show_busy_mark(screen::Screen& screen, int phase);

}  // namespace window_test
