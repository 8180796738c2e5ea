#pragma once

#include <array>
#include <string_view>

namespace adventure {

// The prologue's story, line by line as it stands inside the box, after "|/"
// and before the padding and "\|".
extern const std::array<std::string_view, 8> prologue_story;

// The victory ending's story rows, each beginning "/ ".
extern const std::array<std::string_view, 9> ending_story;

// The first two rows of the time-out screen, each beginning "/ ".
extern const std::array<std::string_view, 2> time_up_story;

}  // namespace adventure
