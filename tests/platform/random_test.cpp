/*
 * Checks the process-wide generator: SeedRandom fixes the sequence NextRandom returns, and
 * RandomInt maps draws below a bound. Both tests reseed first because the state is shared.
 */
#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Reseeds before drawing, so each call restarts the sequence and two calls with one seed must
// match.
std::vector<std::int32_t> Draws(std::uint64_t seed, int count) {
    platform::SeedRandom(seed);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(platform::NextRandom());
    }
    return draws;
}

TEST(Random, ASeedRepeatsItsSequenceAndDrawsStayInRange) {
    const auto first = Draws(42, 1000);
    EXPECT_EQ(Draws(42, 1000), first);
    EXPECT_NE(Draws(43, 1000), first);
    for (const std::int32_t draw : first) {
        ASSERT_GE(draw, 0);
    }
    const std::set<std::int32_t> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 990u);
    const auto highest = *std::max_element(first.begin(), first.end());
    // 1 << 30 is 1073741824, so a larger draw shows the top bit of the 31 bits is reached.
    EXPECT_GT(highest, 1 << 30) << "draws use the whole 31-bit range";
}

TEST(Random, RandomIntCoversEveryValueBelowItsBound) {
    platform::SeedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 700; ++i) {
        const int value = RandomInt(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
    // Bounds of 1, 0 and negative all give 0 rather than failing.
    EXPECT_EQ(RandomInt(1), 0);
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomInt(-3), 0);
}

}  // namespace
