/*
 * Splits text into rows at spaces and returns views into the caller's text, so that text must
 * outlive the rows.
 */
#include "adventure/word_wrap.h"

#include "screen/expects.h"

namespace adventure {

std::vector<std::string_view> wrap_words(std::string_view text, std::size_t width) {
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        std::size_t end = text.size();
        // A space at index width still counts: with width 5, "abcde fg" gives "abcde".
        if (end > width) {
            // The last space that still lets the row fit.
            end = text.rfind(' ', width);
            screen::expects(end != std::string_view::npos, "no word longer than a row");
        }
        rows.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // Drops the space the break fell on, so no row starts with one.
        if (!text.empty()) text.remove_prefix(1);
    }
    return rows;
}

}  // namespace adventure
