// The preview's sizing rule at the designed client height.
#include "preview_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// Scaled to cover PreviewCover's size, with either side rounded up, a picture of any shape is at
// least as large as its preview: wide ones, tall ones and those beyond the tallest ratio.
TEST(PreviewSize, ThePreviewCoverCoversEveryPreview) {
    const QSize cover = PreviewCover(357);
    for (const QSize picture : {QSize(12000, 8000), QSize(8000, 12000), QSize(16000, 1000),
                                QSize(1000, 16000), QSize(3000, 8400), QSize(500, 500)}) {
        const double scale = std::max(static_cast<double>(cover.width()) / picture.width(),
                                      static_cast<double>(cover.height()) / picture.height());
        const QSize scaled(static_cast<int>(std::ceil(picture.width() * scale)),
                           static_cast<int>(std::ceil(picture.height() * scale)));
        const QSize preview = PreviewSize(picture, 357);
        EXPECT_GE(scaled.width(), preview.width()) << picture.width() << "x" << picture.height();
        EXPECT_GE(scaled.height(), preview.height()) << picture.width() << "x" << picture.height();
    }
}
