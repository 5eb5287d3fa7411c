// The shared generator: SplitMix64, whose high 31 bits are one draw.
#include "platform/system/random.h"

#include <ctime>

namespace platform {
namespace {

// One state for the whole process, starting at zero, so a run that never seeds draws the same
// sequence each time.
std::uint64_t state = 0;

}  // namespace

void SeedRandom(std::uint64_t seed) {
    state = seed;
}

void SeedRandomFromClock() {
    SeedRandom(static_cast<std::uint64_t>(std::time(nullptr)));
}

std::int32_t NextRandom() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Shifting right by 33 leaves 31 bits, so the cast result is never negative.
    return static_cast<std::int32_t>(z >> 33);
}

}  // namespace platform

int RandomInt(int n) {
    if (n <= 0) {
        return 0;
    }
    return platform::NextRandom() % n;
}
