// The design's rounding: halves go up, also below zero.
#include "app/foundation/round_half_up.h"

#include <gtest/gtest.h>

TEST(RoundHalfUp, Table) {
    const struct {
        double x;
        int expected;
    } cases[] = {{0.0, 0},  {0.49, 0},   {0.5, 1},   {1.5, 2},       {2.5, 3},
                 {-0.5, 0}, {-0.51, -1}, {-1.5, -1}, {254.999, 255}, {99.4999, 99}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfUp(c.x), c.expected) << c.x;
    }
}
