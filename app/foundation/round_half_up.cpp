// The design's rounding of placements, captions and the clock's hands.
#include "app/foundation/round_half_up.h"

#include <cmath>

int RoundHalfUp(double x) {
    const double whole = std::floor(x);
    return static_cast<int>(whole) + (x - whole >= 0.5 ? 1 : 0);
}
