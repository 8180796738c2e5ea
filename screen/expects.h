#pragma once

#include <source_location>
#include <string_view>

namespace screen {

// A fault of the program itself, such as an index out of range: reported
// with the place it was found, then the process ends. Active in every build,
// so that no fault goes on with a value that was clamped or wrapped.
[[noreturn]] void fault(std::string_view expected, std::source_location where);

// A fault unless `holds`; `expected` says what should have held.
inline void expects(bool holds, std::string_view expected,
                    std::source_location where = std::source_location::current()) {
    if (!holds) fault(expected, where);
}

}  // namespace screen
