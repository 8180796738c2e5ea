#include "screen/glyphs.h"

namespace screen {
namespace {

// Built from the console font at build time.
constexpr std::array<Glyph, 128> ascii_glyphs{{
#include "glyph_table.inc"
}};

constexpr Glyph blank{};

}  // namespace

const Glyph& glyph_of(char ch) {
    auto code = static_cast<unsigned char>(ch);
    return code < ascii_glyphs.size() ? ascii_glyphs[code] : blank;
}

}  // namespace screen
