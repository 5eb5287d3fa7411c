// The design's rounding of placements, captions and the clock's hands.
#pragma once

// floor(x), plus one when the fraction is at least one half.
int RoundHalfUp(double x);
