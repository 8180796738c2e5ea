#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace screen {

// Writes `picture` with each run of "#" replaced by the next value, rounded to
// a whole number (halfway away from zero) and right-aligned in the run's places;
// a minus sign takes one place, and a value that does not fit is written whole
// with "%" before it. A run with no value left stays as it is. A value that is
// not finite, or rounds outside the range of long long, is a fault.
std::string format_picture(std::string_view picture, std::initializer_list<double> values);

}  // namespace screen
