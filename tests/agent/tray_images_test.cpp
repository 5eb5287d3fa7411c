/*
 * Checks the tray icon images that MakeIconImage builds from a mode and a time: mode 1 is the
 * small picture, mode 2 a clock face from TrayBaseImage(1) with hands drawn by DrawLineWithoutEnd,
 * and any other mode falls back to the picture. Pixels of the background colour become fully
 * transparent and every other pixel stays opaque. The expected clocks are built by hand from the
 * face and the listed hand pixels, then compared whole. ScaleForPixelRatio is checked to enlarge
 * by whole factors with each pixel repeated.
 */
#include "agent/tray_images.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Black for the pixels along the hands and silver for the pixel each hand ends on, as the cases
// list them.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kSilver = qRgb(192, 192, 192);

// The clock face with the given pixels painted over it, transparent where it is fuchsia: what
// the icon at a time must be, worked out from the design's arithmetic by hand.
QImage ExpectedClock(const std::vector<QPoint>& black, const std::vector<QPoint>& silver) {
    // TrayBaseImage(1) is the clock face, the base that mode 2 draws over.
    QImage image = TrayBaseImage(1);
    for (const QPoint& p : black) {
        image.setPixel(p, kBlack);
    }
    for (const QPoint& p : silver) {
        image.setPixel(p, kSilver);
    }
    // Transparency is decided on the painted RGB image, so a hand pixel painted over the
    // background stays opaque in the icon.
    QImage icon = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (image.pixel(x, y) == kTrayBackground) {
                icon.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return icon;
}

TEST(ClockIcon, HandsArePixelForPixelTheDesignedOnes) {
    struct Case {
        const char* name;
        int hour;
        int minute;
        std::vector<QPoint> black;
        std::vector<QPoint> silver;
    };
    const Case cases[] = {
        // Hour hand to (11, 8); minute hand to (7, 3.5), which rounds up to (7, 4).
        {"3:00",
         3,
         0,
         {{7, 8}, {8, 8}, {9, 8}, {10, 8}, {7, 7}, {7, 6}, {7, 5}},
         {{11, 8}, {7, 4}}},
        // Both hands end on (7, 4); the minute hand, drawn last, leaves its end unpainted.
        {"12:00", 12, 0, {{7, 8}, {7, 7}, {7, 6}, {7, 5}}, {{7, 4}}},
        // The hour hand on the diagonal to (9.83, 5.17) -> (10, 5); the minute hand down to
        // (7, 12.5) -> (7, 13).
        {"13:30",
         13,
         30,
         {{7, 8}, {8, 7}, {9, 6}, {7, 9}, {7, 10}, {7, 11}, {7, 12}},
         {{10, 5}, {7, 13}}},
        // A shallow hour hand to (3.14, 6.96) -> (3, 7), stepping up half way.
        {"9:30",
         9,
         30,
         {{7, 8}, {6, 8}, {5, 7}, {4, 7}, {7, 9}, {7, 10}, {7, 11}, {7, 12}},
         {{3, 7}, {7, 13}}},
    };
    // The case name goes into the failure message so a wrong time is named.
    for (const Case& c : cases) {
        EXPECT_EQ(MakeIconImage(2, c.hour, c.minute), ExpectedClock(c.black, c.silver)) << c.name;
    }
}

TEST(ClockIcon, LineLeavesItsEndUnpaintedAndSkipsPixelsOutside) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    // A line from (0, 0) to (6, 0) on a 4-pixel-wide image paints x = 0 to 3, skips x = 4 and 5
    // outside the image, and leaves its end (6, 0) unpainted in any case.
    DrawLineWithoutEnd(image, {0, 0}, {6, 0}, kBlack);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(image.pixel(x, 0), kBlack) << x;
    }
    // Start and end are the same pixel, and the end is never painted, so nothing is drawn.
    DrawLineWithoutEnd(image, {2, 2}, {2, 2}, kBlack);
    EXPECT_NE(image.pixel(2, 2), kBlack) << "a line to its own start paints nothing";
}

TEST(TrayIcon, ModesOutsideTheRangeShowTheSmallPicture) {
    const QImage picture = MakeIconImage(1, 3, 0);
    // Modes 0, 3, 7 and -1 all give exactly mode 1's picture, while mode 2 must differ from it.
    for (int mode : {0, 3, 7, -1}) {
        EXPECT_EQ(MakeIconImage(mode, 3, 0), picture) << "mode " << mode;
    }
    EXPECT_NE(MakeIconImage(2, 3, 0), picture);
}

TEST(TrayIcon, FuchsiaAndTheBottomLeftPixelAreTransparent) {
    for (int mode : {1, 2}) {
        // Mode 1 draws on TrayBaseImage(0) and mode 2 on TrayBaseImage(1).
        const QImage base = TrayBaseImage(mode - 1);
        const QImage icon = MakeIconImage(mode, 10, 10);
        ASSERT_EQ(icon.size(), QSize(16, 16));
        EXPECT_EQ(base.pixel(0, 15), kTrayBackground);
        EXPECT_EQ(qAlpha(icon.pixel(0, 15)), 0);
        int opaque = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool background = base.pixel(x, y) == kTrayBackground;
                EXPECT_EQ(qAlpha(icon.pixel(x, y)), background ? 0 : 255) << x << "," << y;
                opaque += background ? 0 : 1;
            }
        }
        // Guards against a base that is all background, which would pass the alpha checks
        // trivially.
        EXPECT_GT(opaque, 60) << "mode " << mode << " draws a picture";
    }
}

TEST(TrayIcon, ClockFaceIsCentredOnSevenEight) {
    const QImage face = TrayBaseImage(1);
    // For d from 1 to 6 the face is symmetric about (7, 8) both across and down, so it spans rows
    // 2 to 14; row 2 is drawn and row 1 is background.
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(face.pixel(7 - d, 8), face.pixel(7 + d, 8)) << d;
        EXPECT_EQ(face.pixel(7, 8 - d), face.pixel(7, 8 + d)) << d;
    }
    EXPECT_NE(face.pixel(7, 2), kTrayBackground);
    EXPECT_EQ(face.pixel(7, 1), kTrayBackground);
}

TEST(TrayIcon, ScalesByWholeFactorsPixelForPixel) {
    const QImage icon = MakeIconImage(2, 3, 0);
    struct Case {
        double ratio;
        int factor;
    };
    // A ratio maps to the whole part of itself but never below 1: 0.5 gives 1, 2.25 gives 2.
    for (const Case c : {Case{1.0, 1}, Case{0.5, 1}, Case{2.0, 2}, Case{2.25, 2}, Case{3.0, 3}}) {
        const QImage scaled = ScaleForPixelRatio(icon, c.ratio);
        ASSERT_EQ(scaled.width(), 16 * c.factor) << c.ratio;
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                // Nearest-neighbour enlargement: at factor 2 the scaled pixel (5, 3) must equal
                // the icon's pixel (2, 1).
                ASSERT_EQ(scaled.pixel(x, y), icon.pixel(x / c.factor, y / c.factor))
                    << c.ratio << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
