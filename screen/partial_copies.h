#pragma once

#include <deque>

namespace screen {

// The X requests of the window's partial copies, by serial number, so that
// an X error of one can be told from any other. Such an error comes when
// the window was resized between the frame's drawing and its copy; the
// window is then drawn whole instead, and the game goes on. Window thread
// only.
class PartialCopies {
public:
    // A copy's requests are numbered from `first` until it ends before `next`.
    void begin(unsigned long first);
    void end(unsigned long next);
    // An X error of the request numbered `serial`: whether a copy made it,
    // which then leaves the window to be drawn whole.
    bool claim_error(unsigned long serial);
    // Whether a copy failed since the window was last drawn whole; forgets it.
    bool take_failure();
    bool failed() const { return failed_; }
    // The server has answered our requests up to the one numbered
    // `last_processed`: the errors of those before it, if any, have come.
    void forget_before(unsigned long last_processed);

private:
    struct Requests {
        unsigned long first;
        unsigned long next;  // none yet while the copy is under way
    };
    std::deque<Requests> copies_;
    bool failed_ = false;
};

}  // namespace screen
