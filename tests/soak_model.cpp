/*
 * Works out, from the game's own tables, what a typed line should do in a given room: which pages
 * it shows, whether the game ends, and which room the player is in afterwards. outcome_of
 * normalises the line and then tries quit words, the help and inventory pages, moves, and fixed
 * responses, in that order. step_towards_the_count picks a direction from a distance table that is
 * built once. responses_answering_in lists the fixed responses that can answer in a room.
 */
#include "tests/soak_model.h"

#include <algorithm>
#include <queue>

#include "adventure/fixed_responses.h"
#include "adventure/game.h"
#include "adventure/room_map.h"

namespace adventure_test {
namespace {

using adventure::fixed_responses;

constexpr std::array<std::string_view, 2> help_words{"HELP", "H"};
constexpr std::array<std::string_view, 4> inventory_words{"INVENTORY", "INV", "ITEMS", "I"};

template <std::size_t size>
bool is_one_of(std::string_view line, const std::array<std::string_view, size>& words) {
    return std::find(words.begin(), words.end(), line) != words.end();
}

// Upper-cases only ASCII a to z and trims spaces at both ends, so "  go n " becomes "GO N".
std::string normalised(std::string_view typed) {
    std::string line{typed};
    std::transform(line.begin(), line.end(), line.begin(),
                   [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; });
    // On an all-space line, npos + 1 wraps to 0, which empties the line; the next erase then
    // removes nothing.
    line.erase(line.find_last_not_of(' ') + 1);
    line.erase(0, line.find_first_not_of(' '));
    return line;
}

// A response answers in every room unless its condition is in_room, in which case it answers only
// in its own room.
bool answers_in(const adventure::FixedResponse& response, int room) {
    // The player holds the lantern and the sword from start to end.
    return response.condition != adventure::Condition::in_room || response.room == room;
}

ExpectedPage help_page() {
    return {"the help page", {adventure::help_page.begin(), adventure::help_page.end()}, true};
}

ExpectedPage inventory_page() {
    const auto& page = adventure::inventory_page;
    std::vector<std::string> rows{page.heading.begin(), page.heading.end()};
    rows.insert(rows.end(), {std::string(page.lantern), std::string(page.sword), std::string(page.last_row)});
    return {"the inventory page", rows};
}

// Only the first row_count() rows of the response's page are expected.
ExpectedPage response_page(std::size_t entry) {
    const auto& response = fixed_responses[entry];
    return {"the page of " + std::string(response.command),
            {response.page.begin(), response.page.begin() + response.row_count()}};
}

}  // namespace

Outcome outcome_of(std::string_view typed, int room) {
    const std::string line = normalised(typed);
    Outcome outcome{{}, GameEnd::none, room};
    // A quit word ends the game at once, with no pages and the room unchanged.
    if (is_one_of(line, quit_words)) {
        outcome.end = GameEnd::quit_word;
        return outcome;
    }
    // The help and inventory checks do not return, so a fixed response with the same command adds
    // its page after them.
    if (is_one_of(line, help_words)) outcome.pages.push_back(help_page());
    if (is_one_of(line, inventory_words)) outcome.pages.push_back(inventory_page());
    for (std::size_t direction = 0; direction < 4; ++direction) {
        const int there = adventure::room_moves[room][direction];
        // A 0 in room_moves means there is no exit that way, so a direction word with no exit
        // falls through to the fixed responses.
        if (there != 0 && is_one_of(line, direction_words[direction])) {
            outcome.room_after = there;
            return outcome;
        }
    }
    for (std::size_t entry = 0; entry < fixed_responses.size(); ++entry) {
        if (fixed_responses[entry].command == line && answers_in(fixed_responses[entry], room)) {
            outcome.pages.push_back(response_page(entry));
        }
    }
    // Victory comes only in the Count's room, and any response pages for the line are still kept.
    if (line == "USE SWORD" && room == adventure::count_room) outcome.end = GameEnd::victory;
    return outcome;
}

int step_towards_the_count(int room) {
    // Each room's distance from the Count, by a search outward from him.
    static const adventure::RoomTable<int> distance = [] {
        adventure::RoomTable<int> distance;
        distance.fill(-1);
        distance[adventure::count_room] = 0;
        std::queue<int> frontier;
        frontier.push(adventure::count_room);
        while (!frontier.empty()) {
            const int here = frontier.front();
            frontier.pop();
            for (int there : adventure::room_moves[here]) {
                // Unvisited rooms hold -1, so each room gets its distance from the first, and
                // therefore shortest, path the search finds.
                if (there == 0 || distance[there] >= 0) continue;
                distance[there] = distance[here] + 1;
                frontier.push(there);
            }
        }
        return distance;
    }();
    for (int direction = 0; direction < 4; ++direction) {
        const int there = adventure::room_moves[room][direction];
        // This returns the first direction, in table order, whose room is one step closer. A room
        // the search never reached has distance -1, so no neighbour matches and the result is -1.
        if (there != 0 && distance[there] == distance[room] - 1) return direction;
    }
    return -1;  // in the Count's room already
}

std::vector<int> responses_answering_in(int room) {
    std::vector<int> entries;
    for (std::size_t entry = 0; entry < fixed_responses.size(); ++entry) {
        if (answers_in(fixed_responses[entry], room)) entries.push_back(static_cast<int>(entry));
    }
    return entries;
}

}  // namespace adventure_test
