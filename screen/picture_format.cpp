#include "screen/picture_format.h"

#include <cmath>

namespace screen {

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
        std::string digits = std::to_string(static_cast<long long>(std::round(*value++)));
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
