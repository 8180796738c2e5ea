#include "screen/clock_rules.h"

#include <cmath>

namespace screen {

double round_to_resolution(double seconds, double resolution) {
    // nearbyint rounds halfway cases to even in the default rounding mode.
    return std::nearbyint(seconds / resolution) * resolution;
}

double RatePacer::next_pass(double now, int passes_per_second) {
    constexpr double allowed_lateness = 0.032;
    if (!started_) {
        started_ = true;
        reference_ = now;
        return now;
    }
    double due = reference_ + 1.0 / passes_per_second;
    if (now <= due) {
        reference_ = due;
        return due;
    }
    reference_ = now - due <= allowed_lateness ? due : now;
    return now;
}

}  // namespace screen
