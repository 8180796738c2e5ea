#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace adventure_test {

// A transcript in tests/transcripts (its README gives the format): keys
// typed and clock moves, each step closed by the screen the player must then
// see, or by the program's exit. Read by the test thread only.
struct TranscriptStep {
    // The lines before the expectation, as written: actions, comments, blanks.
    std::vector<std::string> actions;
    int line = 0;  // of the "screen" or "exit" line
    bool expects_exit = false;
    int exit_code = 0;
    std::string screen_name;
    std::vector<std::string> screen;  // the rows, trailing spaces removed
};

struct Transcript {
    std::string purpose;  // the first line, after "## "
    std::vector<TranscriptStep> steps;
};

// Throws std::runtime_error naming the file and line when the form is wrong.
// A screen may have fewer than 30 rows (none, for a new step) only when
// `for_rewrite`, since the rewrite fills it in.
Transcript read_transcript(const std::filesystem::path& file, bool for_rewrite = false);
void write_transcript(const std::filesystem::path& file, const Transcript& transcript);

// Every transcript, in name order.
std::vector<std::filesystem::path> transcript_files();

// The 30 rows of the one screen called `name` in all the transcripts; throws
// if there is none, or more than one.
std::vector<std::string> transcript_screen(std::string_view name);
// Rows first to last of that screen, counted from 1, as one text, a line each.
std::string transcript_rows(std::string_view name, int first, int last);

}  // namespace adventure_test
