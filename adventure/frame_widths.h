#pragma once

#include <cstddef>

#include "screen/page.h"

namespace adventure {

// A room's description: its two frames and each of its rows of text.
constexpr std::size_t description_width = 72;

// The prologue's box and the victory's top rule: a column short of the
// screen's width, so that none of their rows wraps.
constexpr std::size_t wide_frame_width = 79;

// The compass's middle row fills the screen's width exactly.
constexpr std::size_t compass_width = screen::columns;

}  // namespace adventure
