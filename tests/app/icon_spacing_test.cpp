// The pack list's icon spacing at the designed client width and at a wider one.
#include "icon_spacing.h"

#include <gtest/gtest.h>

TEST(PackIconSpacing, GrowsWithTheClientWidthAndTruncates) {
    struct Case {
        int clientWidth;
        int spacing;
    };
    // 751 / 601 * 75 is 93.7: truncated, not rounded.
    const Case cases[] = {{601, 75}, {751, 93}, {300, 37}};
    for (const Case& c : cases) {
        EXPECT_EQ(PackIconSpacing(c.clientWidth), c.spacing) << c.clientWidth;
    }
}
