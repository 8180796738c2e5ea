#pragma once

namespace screen {

// The program's own name: the start of every line it writes to standard
// error, and the name a desktop knows its window by.
inline constexpr const char* program_name = "ashgrave";

}  // namespace screen
