// The build-time font converter refuses a font that is cut short or whose
// header does not describe an 8x16 font with a Unicode table, and an output
// it cannot write: one line that says why and exit code 1, never a crash, a
// table made of what lies past the end of the file, or a table cut short.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Conversion {
    int exit_code = -1;
    std::string errors;
    std::vector<std::string> output_lines;
    std::string font_path;
};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string temporary_stem() {
    // Named after this process: ctest runs the tests of this file side by side.
    return testing::TempDir() + "psf_glyphs_test_" + std::to_string(getpid());
}

// Into a file of its own, read back and removed, unless given an output: that
// one, such as /dev/full, is neither read nor removed.
Conversion convert(const Bytes& font, const std::string& given_output = "") {
    const std::string stem = temporary_stem();
    Conversion result;
    result.font_path = stem + ".psf";
    std::string output = given_output.empty() ? stem + ".inc" : given_output, errors = stem + ".err";
    std::ofstream(result.font_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    if (given_output.empty()) std::remove(output.c_str());
    // Spawned without a shell, since starting one costs as much as the tool.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = PSF_GLYPHS;
    char* argv[] = {program.data(), result.font_path.data(), output.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
        ADD_FAILURE() << "cannot start " << program;
    } else if (int status; waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exit_code = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.errors = read_file(errors);
    if (given_output.empty()) {
        std::istringstream lines(read_file(output));
        for (std::string line; std::getline(lines, line);) result.output_lines.push_back(line);
        std::remove(output.c_str());
    }
    for (const std::string& path : {result.font_path, errors}) std::remove(path.c_str());
    return result;
}

Bytes real_font() {
    const std::string bytes = read_file(FONT_PSF);
    return {bytes.begin(), bytes.end()};
}

Bytes cut(Bytes font, std::size_t size) {
    font.resize(size);
    return font;
}

Bytes with_byte(Bytes font, std::size_t at, std::uint8_t value) {
    font.at(at) = value;
    return font;
}

// A small PSF2 font of 129 glyphs: glyph n has every row n and stands for the
// character n; the last one stands for U+00E9 and for A with an acute accent
// (U+0301), so that its entry ends the table with multi-byte sequences, and
// an A that stands in a sequence only.
struct Psf2 {
    std::uint32_t version = 0, header = 32, flags = 1, glyph_count = 129, glyph_size = 16, height = 16,
                  width = 8;
    Bytes table;

    Psf2() {
        for (std::uint8_t c = 0; c < 128; ++c) table.insert(table.end(), {c, 0xFF});
        table.insert(table.end(), {0xC3, 0xA9, 0xFE, 'A', 0xCC, 0x81, 0xFF});
    }

    Bytes bytes() const {
        Bytes font;
        auto field = [&](std::uint32_t value) {
            for (int shift = 0; shift < 32; shift += 8)
                font.push_back(static_cast<std::uint8_t>(value >> shift));
        };
        field(0x864AB572);
        for (std::uint32_t value : {version, header, flags, glyph_count, glyph_size, height, width})
            field(value);
        for (int glyph = 0; glyph < 129; ++glyph)
            font.insert(font.end(), 16, static_cast<std::uint8_t>(glyph));
        font.insert(font.end(), table.begin(), table.end());
        return font;
    }
};

Bytes psf2(const std::function<void(Psf2&)>& change) {
    Psf2 font;
    change(font);
    return font.bytes();
}

TEST(PsfGlyphs, TakesTheRealFontAndAWellMadePsf2Font) {
    const Conversion real = convert(real_font());
    EXPECT_EQ(real.exit_code, 0);
    EXPECT_EQ(real.errors, "");
    EXPECT_EQ(real.output_lines.size(), 2u + 128u);

    const Conversion made = convert(Psf2{}.bytes());
    EXPECT_EQ(made.exit_code, 0);
    EXPECT_EQ(made.errors, "");
    ASSERT_EQ(made.output_lines.size(), 2u + 128u);
    std::string rows_of_a = "{{0x41";
    for (int row = 1; row < 16; ++row) rows_of_a += ",0x41";
    EXPECT_EQ(made.output_lines[2 + 'A'], rows_of_a + "}},");
}

TEST(PsfGlyphs, RefusesAFontCutShortOrWithAHeaderThatDoesNotFitOrAnOutputItCannotWrite) {
    struct Case {
        const char* what;
        Bytes font;
        std::string why;
        std::string output = "";  // a fresh file; one given is named in the refusal, not the font
    };
    const Bytes real = real_font();
    // The real font: PSF1, 512 glyphs and a table of UCS-2 codes.
    const std::size_t real_table = 4 + 512 * 16;
    ASSERT_GT(real.size(), real_table + 101);
    const std::size_t made_table = 32 + 129 * 16;
    const std::string table_cut = "the Unicode table is cut short";
    const std::string malformed = "the Unicode table holds a malformed UTF-8 sequence";
    const std::string in_missing_folder = temporary_stem() + "_missing/glyphs.inc";
    const Case cases[] = {
        {"an empty file", {}, "not a PSF font"},
        {"PSF1 cut in the header", cut(real, 3), "the header is cut short"},
        {"PSF1 cut in the glyphs", cut(real, 4 + 100 * 16), "the glyph data is cut short"},
        {"PSF1 cut where the table starts", cut(real, real_table), table_cut},
        {"PSF1 cut inside a code", cut(real, real_table + 101), table_cut},
        {"PSF1 without the last end mark", cut(real, real.size() - 2), table_cut},
        {"PSF1 mode 8", with_byte(real, 2, 0x08), "PSF1 mode 8 is not one of 0 to 7"},
        {"PSF1 mode without a table", with_byte(real, 2, 0x01), "the font has no Unicode table"},
        {"PSF1 8 rows high", with_byte(real, 3, 8),
         "the font must be 8x16 in 16 bytes a glyph, not 8x8 in 8"},
        {"PSF2 cut in the header", cut(Psf2{}.bytes(), 30), "the header is cut short"},
        {"PSF2 version 1", psf2([](Psf2& f) { f.version = 1; }), "PSF2 version 1 is not 0"},
        {"PSF2 header of 16 bytes", psf2([](Psf2& f) { f.header = 16; }),
         "a PSF2 header of 16 bytes is shorter than 32"},
        {"PSF2 header longer than the file", psf2([](Psf2& f) { f.header = 1 << 20; }),
         "the header is cut short"},
        {"PSF2 flags 2", psf2([](Psf2& f) { f.flags = 2; }), "PSF2 flags 2 are not 0 or 1"},
        {"PSF2 without a table", psf2([](Psf2& f) { f.flags = 0; }), "the font has no Unicode table"},
        {"PSF2 9 pixels wide", psf2([](Psf2& f) { f.width = 9; }),
         "the font must be 8x16 in 16 bytes a glyph, not 9x16 in 16"},
        {"PSF2 32 bytes a glyph", psf2([](Psf2& f) { f.glyph_size = 32; }),
         "the font must be 8x16 in 16 bytes a glyph, not 8x16 in 32"},
        {"PSF2 with more glyphs than the file", psf2([](Psf2& f) { f.glyph_count = 200; }),
         "the glyph data is cut short"},
        {"PSF2 with 2^32 - 1 glyphs", psf2([](Psf2& f) { f.glyph_count = 0xFFFFFFFF; }),
         "the glyph data is cut short"},
        {"PSF2 with no glyph for 'A'", with_byte(Psf2{}.bytes(), made_table + 2 * 'A', 'a'),
         "the font has no glyph for 'A'"},
        {"PSF2 without the last glyph's entry", cut(Psf2{}.bytes(), made_table + 2 * 128), table_cut},
        {"PSF2 cut inside a UTF-8 sequence", cut(Psf2{}.bytes(), made_table + 2 * 128 + 1),
         "a UTF-8 sequence of the Unicode table is cut short"},
        {"PSF2 with a UTF-8 sequence broken off", with_byte(Psf2{}.bytes(), made_table + 2 * 128 + 1, 'A'),
         malformed},
        {"PSF2 with a UTF-8 sequence that starts mid-way",
         with_byte(Psf2{}.bytes(), made_table + 2 * 128, 0xA9), malformed},
        // The real font, so that only the output is at fault.
        {"an output in a missing folder", real, "cannot write " + in_missing_folder, in_missing_folder},
        // Its writes fail only once they leave the stream's buffer, at the latest on closing.
        {"an output on a full device", real, "cannot write /dev/full", "/dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Conversion result = convert(c.font, c.output);
        EXPECT_EQ(result.exit_code, 1);
        const std::string refused = c.output.empty() ? result.font_path + ": " + c.why : c.why;
        EXPECT_EQ(result.errors, "psf_glyphs: " + refused + "\n");
        EXPECT_TRUE(result.output_lines.empty());
    }
}

}  // namespace
