// The preview's sizing rule at the designed client height.
#include "preview_size.h"

#include <gtest/gtest.h>

TEST(PreviewSize, KeepsTheAreaAndLimitsOnlyTallPictures) {
    struct Case {
        QSize picture;
        QSize preview;
    };
    const Case cases[] = {
        {{300, 300}, {142, 142}}, {{4, 3}, {164, 123}},
        {{1, 6}, {85, 237}},    // limited to 2.8: 2.8 * 85 is 237.99... as a double
        {{6, 1}, {349, 58}},    // wide pictures are not limited
        {{0, 50}, {142, 142}},  // no width counts as square
        {{0, 0}, {142, 142}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviewSize(c.picture, 357), c.preview)
            << c.picture.width() << "x" << c.picture.height();
    }
}
