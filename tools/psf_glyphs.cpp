// Build-time tool: turns an 8x16 PC console font in PSF format (version 1 or
// 2, with its Unicode table) into a C++ table of the glyphs of the ASCII
// characters, so that the program reads no font file at run time.
//   psf_glyphs FONT.psf OUTPUT.inc

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "psf_glyphs: %s\n", message.c_str());
    std::exit(1);
}

std::uint32_t little_endian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// Reads one UTF-8 code point; bytes 0xFE and 0xFF are the table's own markers.
std::uint32_t next_utf8(const std::vector<std::uint8_t>& bytes, std::size_t& at) {
    std::uint32_t c = bytes[at++];
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= 0x3F >> more;
    while (more-- > 0 && at < bytes.size()) c = c << 6 | (bytes[at++] & 0x3F);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: psf_glyphs FONT.psf OUTPUT.inc");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) fail(std::string("cannot read ") + argv[1]);
    std::vector<std::uint8_t> font{std::istreambuf_iterator<char>(in), {}};

    std::size_t glyph_count = 0, glyph_size = 0, header = 0, height = 0, width = 8;
    bool has_table = false, utf8_table = false;
    if (font.size() >= 4 && font[0] == 0x36 && font[1] == 0x04) {
        glyph_count = font[2] & 0x01 ? 512 : 256;
        has_table = font[2] & 0x06;
        glyph_size = height = font[3];
        header = 4;
    } else if (font.size() >= 32 && little_endian(font, 0) == 0x864AB572) {
        header = little_endian(font, 8);
        has_table = little_endian(font, 12) & 1;
        utf8_table = true;
        glyph_count = little_endian(font, 16);
        glyph_size = little_endian(font, 20);
        height = little_endian(font, 24);
        width = little_endian(font, 28);
    } else {
        fail(std::string(argv[1]) + " is not a PSF font");
    }
    if (width != 8 || height != 16 || glyph_size != 16) fail("the font must be 8x16");
    if (!has_table) fail("the font has no Unicode table");

    // Which glyph draws each ASCII character.
    std::map<std::uint32_t, std::size_t> glyph_of;
    std::size_t at = header + glyph_count * glyph_size;
    for (std::size_t glyph = 0; glyph < glyph_count && at < font.size(); ++glyph) {
        bool in_sequence = false;
        for (;;) {
            if (at >= font.size()) fail("the Unicode table is cut short");
            std::uint32_t c;
            if (utf8_table) {
                if (font[at] == 0xFF) {
                    ++at;
                    break;
                }
                if (font[at] == 0xFE) {
                    ++at;
                    in_sequence = true;
                    continue;
                }
                c = next_utf8(font, at);
            } else {
                c = font[at] | font[at + 1] << 8;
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

    if (glyph_of.size() < 95) fail("the font lacks printable ASCII characters");

    std::ofstream out(argv[2]);
    out << "// Generated from " << argv[1] << " by psf_glyphs; do not edit.\n"
        << "// Glyph rows of the ASCII characters, top row first, leftmost pixel in the high bit.\n";
    for (std::uint32_t c = 0; c < 128; ++c) {
        out << "{{";
        for (std::size_t row = 0; row < 16; ++row) {
            unsigned bits = glyph_of.count(c) ? font[header + glyph_of[c] * glyph_size + row] : 0;
            out << (row ? "," : "") << "0x" << std::hex << bits << std::dec;
        }
        out << "}},\n";
    }
    return 0;
}
