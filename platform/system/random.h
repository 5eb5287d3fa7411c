// The process-wide pseudo-random generator that every random choice of the program draws from.
#pragma once

#include <cstdint>

namespace platform {

// Starts the generator from a seed, so that a run can be repeated.
void SeedRandom(std::uint64_t seed);
// Starts the generator from the current time in whole seconds (done once at start-up).
void SeedRandomFromClock();
// One draw: an integer in 0..2^31-1.
std::int32_t NextRandom();

}  // namespace platform

// One draw taken modulo n, a value in 0..n-1; 0 when n is not positive.
int RandomInt(int n);
