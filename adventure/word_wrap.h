#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace adventure {

// Breaks a run of single-space-separated words into rows, each holding as many
// whole words as fit in `width` characters. A word longer than `width` is a
// fault: no row could hold it.
std::vector<std::string_view> wrap_words(std::string_view text, std::size_t width);

}  // namespace adventure
