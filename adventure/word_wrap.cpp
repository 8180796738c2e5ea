#include "adventure/word_wrap.h"

namespace adventure {

std::vector<std::string_view> wrap_words(std::string_view text, std::size_t width) {
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        std::size_t end = text.size();
        if (end > width) {
            // The last space that still lets the row fit; if the first word alone is
            // too long, the row ends at the first space instead.
            std::size_t space = text.rfind(' ', width);
            end = space != std::string_view::npos ? space : text.find(' ');
            if (end == std::string_view::npos) end = text.size();
        }
        rows.push_back(text.substr(0, end));
        text.remove_prefix(end);
        if (!text.empty()) text.remove_prefix(1);
    }
    return rows;
}

}  // namespace adventure
