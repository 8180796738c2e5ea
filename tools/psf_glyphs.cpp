// Build-time tool: turns an 8x16 PC console font in PSF format (version 1 or
// 2, with its Unicode table) into a C++ table of the glyphs of the ASCII
// characters, so that the program reads no font file at run time.
//   psf_glyphs FONT.psf OUTPUT.inc
// A font that is cut short, or whose header does not describe an 8x16 font
// with a Unicode table, is refused with one line that says why and exit code 1;
// so is an output that cannot be written whole.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "psf_glyphs: %s\n", message.c_str());
    std::exit(1);
}

// The font file, read only through checks: a read past its end refuses it.
class Font {
public:
    Font(std::string name, std::vector<std::uint8_t> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    [[noreturn]] void refuse(const std::string& why) const { fail(name_ + ": " + why); }

    std::size_t size() const { return bytes_.size(); }
    bool starts_with(std::initializer_list<std::uint8_t> magic) const {
        return bytes_.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes_.begin());
    }
    // `part` names what a read past the end would have cut short.
    std::uint8_t byte(std::size_t at, const std::string& part) const {
        if (at >= bytes_.size()) refuse(part + " is cut short");
        return bytes_[at];
    }
    std::uint32_t little_endian(std::size_t at, const std::string& part) const {
        return byte(at, part) | byte(at + 1, part) << 8 | byte(at + 2, part) << 16 |
               std::uint32_t(byte(at + 3, part)) << 24;
    }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
};

struct Layout {
    std::size_t header = 0, glyph_count = 0, glyph_size = 0, height = 0, width = 8;
    bool has_table = false, utf8_table = false;
};

// The header's fields, each checked, and the glyph data checked to be all there.
Layout read_layout(const Font& font) {
    const std::string header = "the header";
    Layout layout;
    if (font.starts_with({0x36, 0x04})) {
        const unsigned mode = font.byte(2, header);
        if (mode > 0x07) font.refuse("PSF1 mode " + std::to_string(mode) + " is not one of 0 to 7");
        layout.glyph_count = mode & 0x01 ? 512 : 256;
        layout.has_table = mode & 0x06;
        layout.glyph_size = layout.height = font.byte(3, header);
        layout.header = 4;
    } else if (font.starts_with({0x72, 0xB5, 0x4A, 0x86})) {
        const std::uint32_t version = font.little_endian(4, header);
        if (version != 0) font.refuse("PSF2 version " + std::to_string(version) + " is not 0");
        layout.header = font.little_endian(8, header);
        if (layout.header < 32) {
            font.refuse("a PSF2 header of " + std::to_string(layout.header) + " bytes is shorter than 32");
        }
        const std::uint32_t flags = font.little_endian(12, header);
        if (flags > 1) font.refuse("PSF2 flags " + std::to_string(flags) + " are not 0 or 1");
        layout.has_table = flags & 1;
        layout.utf8_table = true;
        layout.glyph_count = font.little_endian(16, header);
        layout.glyph_size = font.little_endian(20, header);
        layout.height = font.little_endian(24, header);
        layout.width = font.little_endian(28, header);
        if (layout.header > font.size()) font.refuse("the header is cut short");
    } else {
        font.refuse("not a PSF font");
    }
    if (layout.width != 8 || layout.height != 16 || layout.glyph_size != 16) {
        font.refuse("the font must be 8x16 in 16 bytes a glyph, not " + std::to_string(layout.width) + "x" +
                    std::to_string(layout.height) + " in " + std::to_string(layout.glyph_size));
    }
    if (!layout.has_table) font.refuse("the font has no Unicode table");
    // The count is at most 32 bits wide, so the product cannot overflow.
    if (layout.header + layout.glyph_count * layout.glyph_size > font.size()) {
        font.refuse("the glyph data is cut short");
    }
    return layout;
}

// Reads one UTF-8 code point; bytes 0xFE and 0xFF are the table's own markers.
std::uint32_t next_utf8(const Font& font, std::size_t& at) {
    const std::string sequence = "a UTF-8 sequence of the Unicode table";
    std::uint32_t c = font.byte(at++, sequence);
    int more = c >= 0xF8 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : c >= 0x80 ? -1 : 0;
    if (more < 0) font.refuse("the Unicode table holds a malformed UTF-8 sequence");
    if (more) c &= 0x3F >> more;
    while (more-- > 0) {
        const std::uint8_t next = font.byte(at++, sequence);
        if ((next & 0xC0) != 0x80) font.refuse("the Unicode table holds a malformed UTF-8 sequence");
        c = c << 6 | (next & 0x3F);
    }
    return c;
}

// Which glyph draws each ASCII character: the first glyph that lists it alone,
// not as part of a sequence.
std::map<std::uint32_t, std::size_t> ascii_glyphs(const Font& font, const Layout& layout) {
    const std::string table = "the Unicode table";
    std::map<std::uint32_t, std::size_t> glyph_of;
    std::size_t at = layout.header + layout.glyph_count * layout.glyph_size;
    for (std::size_t glyph = 0; glyph < layout.glyph_count; ++glyph) {
        bool in_sequence = false;
        for (;;) {
            std::uint32_t c;
            if (layout.utf8_table) {
                const std::uint8_t marker = font.byte(at, table);
                if (marker == 0xFF) {
                    ++at;
                    break;
                }
                if (marker == 0xFE) {
                    ++at;
                    in_sequence = true;
                    continue;
                }
                c = next_utf8(font, at);
            } else {
                c = font.byte(at, table) | font.byte(at + 1, table) << 8;
                at += 2;
                if (c == 0xFFFF) break;
                if (c == 0xFFFE) {
                    in_sequence = true;
                    continue;
                }
            }
            if (!in_sequence && c < 128 && !glyph_of.count(c)) glyph_of[c] = glyph;
        }
    }
    return glyph_of;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: psf_glyphs FONT.psf OUTPUT.inc");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) fail(std::string("cannot read ") + argv[1]);
    const Font font(argv[1], {std::istreambuf_iterator<char>(in), {}});

    const Layout layout = read_layout(font);
    std::map<std::uint32_t, std::size_t> glyph_of = ascii_glyphs(font, layout);
    for (char c = ' '; c <= '~'; ++c) {
        if (!glyph_of.count(c)) font.refuse(std::string("the font has no glyph for '") + c + "'");
    }

    // A table cut short would build blank glyphs, so the output is checked at
    // its open and, at its close, for every write and the last flush.
    const std::string cannot_write = std::string("cannot write ") + argv[2];
    std::ofstream out(argv[2]);
    if (!out) fail(cannot_write);
    out << "// Generated from " << argv[1] << " by psf_glyphs; do not edit.\n"
        << "// Glyph rows of the ASCII characters, top row first, leftmost pixel in the high bit.\n";
    for (std::uint32_t c = 0; c < 128; ++c) {
        out << "{{";
        for (std::size_t row = 0; row < 16; ++row) {
            unsigned bits =
                glyph_of.count(c)
                    ? font.byte(layout.header + glyph_of[c] * layout.glyph_size + row, "the glyph data")
                    : 0;
            out << (row ? "," : "") << "0x" << std::hex << bits << std::dec;
        }
        out << "}},\n";
    }
    out.close();
    if (!out) fail(cannot_write);
    return 0;
}
