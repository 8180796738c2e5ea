#include "screen/clock_rules.h"

#include <cmath>

#include "screen/expects.h"

namespace screen {

double round_to_resolution(double seconds, double resolution) {
    expects(std::isfinite(resolution) && resolution > 0, "a finite clock resolution above 0");
    // nearbyint rounds halfway cases to even in the default rounding mode.
    return std::nearbyint(seconds / resolution) * resolution;
}

double RatePacer::next_pass(double now, int passes_per_second) {
    // Checked on the first call too, though only later ones divide by it.
    expects(passes_per_second > 0, "a pace of at least one pass a second");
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
