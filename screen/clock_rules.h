#pragma once

namespace screen {

// A clock reading rounded to the nearest multiple of `resolution`; exactly
// halfway goes to the even multiple. A resolution that is not a finite
// number above 0 is a fault.
double round_to_resolution(double seconds, double resolution);

// The pacing rule of limit_rate, apart from the sleeping itself: the first
// call only records the time; every later call is due 1/n s after the
// reference, which then moves on by exactly 1/n s when the call came on time
// or at most 32 ms late, and to the time of the call when it came later.
class RatePacer {
public:
    // Returns the time to sleep until (now itself when no sleep is due); fewer
    // than one pass a second is a fault.
    double next_pass(double now, int passes_per_second);

private:
    bool started_ = false;
    double reference_ = 0;
};

}  // namespace screen
