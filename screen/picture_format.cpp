#include "screen/picture_format.h"

#include <cmath>
#include <limits>

#include "screen/expects.h"

namespace screen {

namespace {

// -2^63, exact as a double: a long long holds the whole numbers from it up to,
// but not including, its negation.
constexpr double long_long_min = static_cast<double>(std::numeric_limits<long long>::min());

}  // namespace

std::string format_picture(std::string_view picture, std::initializer_list<double> values) {
    std::string out;
    auto value = values.begin();
    std::size_t i = 0;
    while (i < picture.size()) {
        if (picture[i] != '#' || value == values.end()) {
            out += picture[i++];
            continue;
        }
        std::size_t places = picture.find_first_not_of('#', i);
        if (places == std::string_view::npos) places = picture.size();
        places -= i;
        i += places;
        // Checked after rounding, on the value that is cast; NaN fails both comparisons.
        const double whole = std::round(*value++);
        expects(whole >= long_long_min && whole < -long_long_min,
                "a finite number that rounds within the range of long long");
        std::string digits = std::to_string(static_cast<long long>(whole));
        if (digits.size() > places) {
            out += '%' + digits;
        } else {
            out.append(places - digits.size(), ' ');
            out += digits;
        }
    }
    return out;
}

}  // namespace screen
