#pragma once

#include <string_view>

namespace adventure {

// The game's title, as the window shows it; the title row of the header and
// the victory screen frame the same words.
constexpr std::string_view game_title = "The Zuzara Of Korvanth - Ashgrave";

}  // namespace adventure
