/*
 * Reads and writes transcript files: a first line giving the purpose after "## ", then steps, each
 * made of action lines closed by an "exit N" line or by a "screen NAME" line with its rows below,
 * each row behind a "|". write_transcript puts a transcript back in that form; transcript_files
 * lists the directory's .txt files in name order, and transcript_screen and transcript_rows look
 * one named screen up across all of them. A reading error throws runtime_error with the file name
 * and the line number from 1.
 */
#include "tests/transcript.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "screen/page.h"

namespace adventure_test {
namespace {

constexpr std::string_view purpose_mark = "## ";
constexpr std::string_view screen_word = "screen ";
constexpr std::string_view exit_word = "exit ";
constexpr char row_mark = '|';

// Only the file name, not its directory, goes into the message.
std::runtime_error fault(const std::filesystem::path& file, int line, const std::string& what) {
    return std::runtime_error(file.filename().string() + ", line " + std::to_string(line) + ": " + what);
}

}  // namespace

Transcript read_transcript(const std::filesystem::path& file, bool for_rewrite) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(text);

    Transcript transcript;
    if (lines.empty() || !lines[0].starts_with(purpose_mark)) {
        throw fault(file, 1, "the first line must say what the transcript proves, after \"## \"");
    }
    transcript.purpose = lines[0].substr(purpose_mark.size());

    TranscriptStep step;
    // Line numbers in messages count from 1, the purpose line being 1.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        const int number = static_cast<int>(i) + 1;
        // Rows that belong to a screen are taken by the screen branch itself, so a "|" line seen
        // here has no screen line above it.
        if (text.starts_with(row_mark)) throw fault(file, number, "a screen row outside a screen");
        if (text.starts_with(exit_word)) {
            step.line = number;
            step.expects_exit = true;
            // stoi reads "exit 0" as 0 and throws on a line with no number after the word.
            step.exit_code = std::stoi(text.substr(exit_word.size()));
        } else if (text.starts_with(screen_word)) {
            step.line = number;
            step.screen_name = text.substr(screen_word.size());
            // Rows are taken while the next line starts with "|", without the mark, and i moves
            // past them so the outer loop goes on after the last row.
            for (; i + 1 < lines.size() && lines[i + 1].starts_with(row_mark); ++i) {
                step.screen.push_back(lines[i + 1].substr(1));
            }
            // More than 30 rows is always an error; fewer are allowed only when the file is read
            // to be rewritten.
            if (step.screen.size() > static_cast<std::size_t>(screen::rows) ||
                (!for_rewrite && step.screen.size() != static_cast<std::size_t>(screen::rows))) {
                throw fault(file, number, "a screen has 30 rows, not " + std::to_string(step.screen.size()));
            }
        } else {
            // Any other line, blank and "#" lines too, joins the actions of the open step, which
            // stays open until an exit or screen line closes it.
            step.actions.push_back(text);
            continue;
        }
        transcript.steps.push_back(std::move(step));
        step = {};
    }
    // Lines after the last closing line belong to no step; they may only be blanks or "#" notes,
    // and they are not kept in the transcript.
    const bool only_notes =
        std::all_of(step.actions.begin(), step.actions.end(),
                    [](const std::string& text) { return text.empty() || text.starts_with('#'); });
    if (!only_notes) throw fault(file, static_cast<int>(lines.size()), "actions after the last screen");
    return transcript;
}

void write_transcript(const std::filesystem::path& file, const Transcript& transcript) {
    std::ofstream out(file);
    out << purpose_mark << transcript.purpose << '\n';
    for (const TranscriptStep& step : transcript.steps) {
        for (const std::string& action : step.actions) out << action << '\n';
        if (step.expects_exit) {
            // An exit step closes with its exit line, and no screen is written for it.
            out << exit_word << step.exit_code << '\n';
            continue;
        }
        out << screen_word << step.screen_name << '\n';
        for (const std::string& row : step.screen) out << row_mark << row << '\n';
    }
    // The stream's state is checked once, after everything has been written.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::filesystem::path> transcript_files() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ASHGRAVE_TRANSCRIPTS)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// Exit steps hold no screen and are skipped; the multimap keeps every screen of the same name, so
// a name found in two transcripts, or in none, throws with the count, e.g. 2 or 0.
std::vector<std::string> transcript_screen(std::string_view name) {
    // Read once: the window tests ask for many screens.
    static const std::multimap<std::string, std::vector<std::string>, std::less<>> screens = [] {
        std::multimap<std::string, std::vector<std::string>, std::less<>> all;
        for (const auto& file : transcript_files()) {
            for (TranscriptStep& step : read_transcript(file).steps) {
                if (!step.expects_exit) all.emplace(step.screen_name, std::move(step.screen));
            }
        }
        return all;
    }();
    const auto [first, last] = screens.equal_range(name);
    if (first == last || std::next(first) != last) {
        throw std::runtime_error("the transcripts should have one screen called \"" + std::string(name) +
                                 "\", not " + std::to_string(std::distance(first, last)));
    }
    return first->second;
}

// Rows first to last are numbered from 1 and both included, each ending in "\n"; at throws for a
// row past the screen's end.
std::string transcript_rows(std::string_view name, int first, int last) {
    const std::vector<std::string> screen = transcript_screen(name);
    std::string text;
    for (int row = first; row <= last; ++row) text += screen.at(row - 1) + "\n";
    return text;
}

}  // namespace adventure_test
