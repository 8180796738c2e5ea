/*
 * Tracks ranges of request serials, from first up to next, each belonging to a partial copy, so
 * that an error's serial can be matched to one. Only one range may be open at a time, and an open
 * range covers every later serial.
 */
#include "screen/partial_copies.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "screen/expects.h"

namespace screen {
namespace {

constexpr unsigned long under_way = std::numeric_limits<unsigned long>::max();

}  // namespace

void PartialCopies::begin(unsigned long first) {
    expects(copies_.empty() || copies_.back().next != under_way, "one partial copy at a time");
    copies_.push_back({first, under_way});
}

void PartialCopies::end(unsigned long next) {
    expects(!copies_.empty() && copies_.back().next == under_way, "a partial copy under way");
    copies_.back().next = next;
}

bool PartialCopies::claim_error(unsigned long serial) {
    const bool of_a_copy = std::ranges::any_of(
        copies_, [serial](const Requests& copy) { return copy.first <= serial && serial < copy.next; });
    // The failure sticks until take_failure reads and clears it.
    failed_ = failed_ || of_a_copy;
    return of_a_copy;
}

bool PartialCopies::take_failure() { return std::exchange(failed_, false); }

void PartialCopies::forget_before(unsigned long last_processed) {
    while (!copies_.empty() && copies_.front().next <= last_processed) copies_.pop_front();
}

}  // namespace screen
