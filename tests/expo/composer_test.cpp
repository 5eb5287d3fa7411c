// The composer: rounding, gradient, placements, toning, frames and the order of the copies.
#include "expo_test_support.h"

#include "platform/pictures/jpeg_decoder.h"
#include "platform/system/random.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Lets gtest print ScreenRect values as edge lists in failure messages instead of raw bytes.
void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

}  // namespace platform

namespace {

using K = ExpoEvent::Kind;

class ComposerTest : public ::testing::Test {
  protected:
    // Fonts and painting need a GUI application. The fixed seed starts every test from the same
    // random sequence.
    void SetUp() override {
        EnsureGuiApplication();
        platform::SeedRandom(7);
    }
};

// One placement scenario: picture size and kind, orientation, size class, work area, and the
// rectangle PlacePicture must produce.
struct PlacementCase {
    const char* name;
    int pictureWidth;
    int pictureHeight;
    bool raster;
    int orientation;
    int size;
    ExpoRect workArea;
    ExpoRect expected;
};

// All cases use a 1024 x 768 screen. A larger 4:3 raster becomes 640 x 480, centred at (1024 -
// 640) / 2 = 192 and (768 - 480) / 2 = 144. Bottom-right placements keep 40 pixels from the work
// area's right and bottom edges, for example 728 - 40 = 688 and 960 - 40 = 920. Orientations 2 and
// 9 place like 0.
TEST_F(ComposerTest, Placements) {
    const ExpoRect full{0, 0, 1024, 768};
    const PlacementCase cases[] = {
        {"4:3 raster, larger, centred", 400, 300, true, 0, 2, full, {192, 144, 832, 624}},
        {"4:3 metafile, smaller, centred", 400, 300, false, 0, 0, full, {426, 320, 597, 448}},
        {"4:3 raster, smaller, centred", 400, 300, true, 0, 0, full, {413, 309, 610, 457}},
        {"orientation 2 places centred", 400, 300, true, 2, 2, full, {192, 144, 832, 624}},
        {"unknown orientation places centred", 400, 300, true, 9, 2, full, {192, 144, 832, 624}},
        {"very wide: nine tenths of the width", 1000, 10, true, 0, 2, full, {51, 378, 972, 388}},
        {"very tall: nine tenths of the height", 10, 1000, true, 0, 2, full, {508, 38, 515, 729}},
        {"bottom-right above a bottom panel",
         400,
         300,
         true,
         1,
         2,
         {0, 0, 1024, 728},
         {344, 208, 984, 688}},
        {"bottom-right beside a right panel",
         400,
         300,
         true,
         1,
         2,
         {0, 0, 960, 768},
         {280, 248, 920, 728}},
    };
    for (const PlacementCase& c : cases) {
        // The first shape is a raster and the second a metafile, which places differently when
        // small (171 x 128 against 197 x 148).
        const platform::Picture picture =
            c.raster ? SolidPicture(c.pictureWidth, c.pictureHeight, Qt::red)
                     : BoxPicture(c.pictureWidth, c.pictureHeight, Qt::red);
        platform::ScreenGeometry screen = MakeScreen(1024, 768);
        screen.workArea = c.workArea;
        // The constructor takes the picture, the record, a progress callback with its context, the
        // settings and the screen. Only the picture matters here.
        TExpo expo(&picture, nullptr, nullptr, nullptr, Settings(c.orientation, c.size), screen);
        // PlacePicture takes size and orientation as arguments rather than from the settings, and
        // placement() reports the result.
        expo.PlacePicture(c.size, c.orientation);
        EXPECT_EQ(expo.placement(), c.expected) << c.name;
    }
}

// Size 4 is the backdrop. A thirtieth of 1024 is 34.1 and of 768 is 25.6, both truncated, so the
// rectangle is -34, -25, 1058, 793.
TEST_F(ComposerTest, BackdropReachesAThirtiethBeyondEachEdge) {
    const platform::Picture picture = SolidPicture(40, 30, Qt::red);
    TExpo expo(&picture, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(1024, 768));
    expo.PlacePicture(4, 0);
    EXPECT_EQ(expo.placement(), (ExpoRect{-34, -25, 1058, 793}));
}

// Sizes -1, 3 and 77 must place exactly like size 1. Reseeding before each expo keeps any random
// part equal on both sides.
TEST_F(ComposerTest, SizeOutsideTheListCountsAsOptimal) {
    const platform::Picture picture = SolidPicture(400, 300, Qt::red);
    for (int size : {-1, 3, 77}) {
        platform::SeedRandom(11);
        TExpo optimal(&picture, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(1024, 768));
        optimal.PlacePicture(1, 0);
        platform::SeedRandom(11);
        TExpo odd(&picture, nullptr, nullptr, nullptr, Settings(0, size), MakeScreen(1024, 768));
        odd.PlacePicture(size, 0);
        EXPECT_EQ(odd.placement(), optimal.placement()) << size;
        EXPECT_GT(odd.placement().right, odd.placement().left) << size;
    }
}

// On a 1000-row screen, C * 1000 is a row index: the light line has colour B. When C is at least
// 0.5, row 0 is the edge farther from the line and has colour A.
TEST_F(ComposerTest, LightLineRowHasColourBAndFartherEdgeColourA) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::SeedRandom(seed);
        TExpo expo(nullptr, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(64, 1000));
        const ExpoPalette& palette = expo.palette();
        EXPECT_EQ(expo.RowColor(static_cast<int>(std::lround(palette.C * 1000))), palette.B)
            << seed;
        if (palette.C >= 0.5) {
            EXPECT_EQ(expo.RowColor(0), palette.A) << seed;
        }
    }
}

// The odd width checks that every column of each row, up to the last, gets that row's colour.
TEST_F(ComposerTest, BackgroundRowsHaveTheirRowColour) {
    TExpo expo(nullptr, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(33, 120));
    expo.PaintBackground();
    for (int y = 0; y < 120; ++y) {
        const Color c = expo.RowColor(y);
        const QRgb expected = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        for (int x = 0; x < 33; ++x) {
            ASSERT_EQ(Pixel(expo, x, y), expected) << x << "," << y;
        }
    }
}

// The toning rule written out plainly, to check the composer's tables against.
QRgb ToneReference(const TExpo& expo, QRgb pixel, int y, int minL, int minS) {
    const HLS a = ColorRGBToHLS(expo.palette().A);
    // The divisor is at least minL, else ceil(160 / (121 - |120 - L|)) of A. A.L of 120 gives 160
    // / 121, so 2. A.L of 0 or 240 gives 160. The farther A's lightness is from the middle, the
    // less the picture shows.
    const int dl = std::max(minL, static_cast<int>(std::ceil(160.0 / (121 - std::abs(120 - a.L)))));
    const int ds = std::max(minS, static_cast<int>(std::ceil(160.0 / (121 - std::abs(120 - a.S)))));
    const HLS row = ColorRGBToHLS(expo.RowColor(y));
    const HLS p = ColorRGBToHLS(MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    // The pixel's offset from 140 is scaled down and added to the row's value, then clamped at 0.
    // Division truncates toward zero. For example, row L 100, pixel L 200 and divisor 10 give 106.
    // The hue is always the row's.
    const int l = std::max(0, row.L + (p.L - 140) / dl);
    const int s = std::max(0, row.S + (p.S - 140) / ds);
    const Color c =
        ColorHLSToRGB(row.H, static_cast<std::uint16_t>(l), static_cast<std::uint16_t>(s));
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// Every pixel differs from its neighbours in all three channels, so the toning sees many lightness
// and saturation values.
QImage ColourfulImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * y) % 256));
        }
    }
    return image;
}

struct ToneCase {
    const char* name;
    bool raster;
    int size;
    int minL;
    int minS;
};

// Each case pairs a size with the minimum divisors that go with it. Six seeds vary the palette.
TEST_F(ComposerTest, ToningFollowsTheRuleAndSparesAMetafilesBackground) {
    const ToneCase cases[] = {
        {"raster backdrop", true, 4, 10, 48},
        {"metafile backdrop", false, 4, 12, 48},
        {"raster copy", true, 0, 2, 6},
        {"metafile copy", false, 0, 2, 6},
    };
    for (const ToneCase& c : cases) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            platform::SeedRandom(seed);
            const platform::Picture picture = c.raster ? platform::Picture(ColourfulImage(90, 60))
                                                       : BoxPicture(90, 60, QColor(250, 240, 10));
            TExpo expo(&picture, nullptr, nullptr, nullptr, Settings(0, 0), MakeScreen(160, 120));
            expo.PaintBackground();
            // Copies are taken before drawing and before toning, so each pixel can be compared
            // with its earlier state.
            const QImage background = expo.bitmap().copy();
            expo.PlacePicture(c.size, 0);
            expo.DrawPicture();
            const QImage drawn = expo.bitmap().copy();
            expo.TonePicture(c.minL, c.minS);
            const ExpoRect p = expo.placement();
            int toned = 0;
            for (int y = 0; y < 120; ++y) {
                for (int x = 0; x < 160; ++x) {
                    const QRgb before = drawn.pixel(x, y);
                    const bool inside = x >= p.left && x < p.right && y >= p.top && y < p.bottom;
                    // A metafile pixel still equal to the gradient was never drawn on. It must
                    // stay untoned even inside the placement.
                    const bool untouched = !c.raster && before == background.pixel(x, y);
                    const QRgb expected = inside && !untouched
                                              ? ToneReference(expo, before, y, c.minL, c.minS)
                                              : before;
                    toned += expected != before;
                    ASSERT_EQ(Pixel(expo, x, y), expected) << c.name << " " << x << "," << y;
                }
            }
            // Requires at least one pixel to change, so a case where toning does nothing cannot
            // pass.
            EXPECT_GT(toned, 0) << c.name;
        }
    }
}

struct FrameCase {
    const char* name;
    int orientation;
    bool wide;
};

// The band spans from f outside the copy to inner inside it, and inner is 0 when the frame is not
// wide. Band pixels get two thirds of their lightness and half their saturation, and every other
// pixel stays as it was.
TEST_F(ComposerTest, FrameBandReachesOutAndIn) {
    const FrameCase cases[] = {
        {"wide, centred", 0, true},
        {"narrow, centred", 0, false},
        {"wide, clipped at the bitmap's corner", 1, true},
    };
    const platform::Picture picture(ColourfulImage(120, 90));
    for (const FrameCase& c : cases) {
        TExpo expo(&picture, nullptr, nullptr, nullptr, Settings(c.orientation, 2),
                   MakeScreen(300, 200));
        expo.PaintBackground();
        expo.PlacePicture(2, c.orientation);
        expo.DrawPicture();
        const QImage before = expo.bitmap().copy();
        expo.FramePicture(c.wide);
        // FramePicture appends a Frame event with the copy's rectangle, the band width f and the
        // inner depth.
        const ExpoEvent frame = expo.events().back();
        ASSERT_EQ(frame.kind, ExpoEvent::Frame);
        const ExpoRect& p = frame.rect;
        const int f = frame.f;
        const int inner = frame.inner;
        // For a band of 18, a wide frame reaches 18 * 2 / 5 = 7 pixels in.
        EXPECT_EQ(inner, c.wide ? f * 2 / 5 : 0) << c.name;
        EXPECT_GT(f, 0);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                const bool outer =
                    x >= p.left - f && x < p.right + f && y >= p.top - f && y < p.bottom + f;
                const bool hole = x >= p.left + inner && x < p.right - inner &&
                                  y >= p.top + inner && y < p.bottom - inner;
                const QRgb old = before.pixel(x, y);
                QRgb expected = old;
                if (outer && !hole) {
                    const HLS hls = ColorRGBToHLS(MakeColor(qRed(old), qGreen(old), qBlue(old)));
                    const Color shaded =
                        ColorHLSToRGB(hls.H, static_cast<std::uint16_t>(2 * hls.L / 3),
                                      static_cast<std::uint16_t>(hls.S / 2));
                    expected = qRgb(RedOf(shaded), GreenOf(shaded), BlueOf(shaded));
                }
                ASSERT_EQ(Pixel(expo, x, y), expected) << c.name << " " << x << "," << y;
            }
        }
    }
}

std::vector<ExpoEvent::Kind> Kinds(const TExpo& expo) {
    std::vector<ExpoEvent::Kind> kinds;
    for (const ExpoEvent& event : expo.events()) {
        kinds.push_back(event.kind);
    }
    return kinds;
}

// Orientation 0 with a raster frames only its main copy. A metafile gets no frame. Orientation 2
// draws a corner copy before the main copy.
TEST_F(ComposerTest, CopiesPerOrientation) {
    using K = ExpoEvent::Kind;
    const platform::Picture raster = SolidPicture(40, 30, Qt::red);
    const platform::Picture metafile = BoxPicture(40, 30, Qt::red);
    TExpo centred(&raster, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(200, 150));
    centred.Compose();
    EXPECT_EQ(Kinds(centred), (std::vector<K>{K::Backdrop, K::Main, K::Frame}));
    TExpo corner(&metafile, nullptr, nullptr, nullptr, Settings(1, 1), MakeScreen(200, 150));
    corner.Compose();
    EXPECT_EQ(Kinds(corner), (std::vector<K>{K::Backdrop, K::Main}));

    int withBackdrop = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        platform::SeedRandom(seed);
        TExpo both(&raster, nullptr, nullptr, nullptr, Settings(2, 1), MakeScreen(200, 150));
        both.Compose();
        const std::vector<K> kinds = Kinds(both);
        // Under orientation 2, whether a backdrop comes first is random, so the bool serves as a 0
        // or 1 offset past it.
        const bool backdrop = kinds.front() == K::Backdrop;
        withBackdrop += backdrop;
        const std::vector<K> rest(kinds.begin() + backdrop, kinds.end());
        EXPECT_EQ(rest, (std::vector<K>{K::Corner, K::Frame, K::Main, K::Frame}));
        TExpo bothMetafile(&metafile, nullptr, nullptr, nullptr, Settings(2, 1),
                           MakeScreen(200, 150));
        bothMetafile.Compose();
        // The metafile never gets a backdrop or frames under orientation 2, for any seed.
        EXPECT_EQ(Kinds(bothMetafile), (std::vector<K>{K::Corner, K::Main}));
    }
    // Over 30 seeds the backdrop must appear sometimes and be left out sometimes.
    EXPECT_GT(withBackdrop, 0);
    EXPECT_LT(withBackdrop, 30);
}

ExpoRect Grown(const ExpoRect& r, int by) {
    return ExpoRect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// Edges are half-open, so rectangles that only touch do not overlap.
bool Overlap(const ExpoRect& a, const ExpoRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The rectangle a copy (with its frame, when one follows it) covers in a composed exposition.
ExpoRect CopyWithFrame(const TExpo& expo, ExpoEvent::Kind kind) {
    // Takes the first event of the kind and grows it by the following frame's band width. Returns
    // an empty rectangle when no such event exists.
    const std::vector<ExpoEvent>& events = expo.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == kind) {
            const bool framed = i + 1 < events.size() && events[i + 1].kind == ExpoEvent::Frame;
            return Grown(events[i].rect, framed ? events[i + 1].f : 0);
        }
    }
    return ExpoRect{};
}

// The cells of the main copy's captions: the author line reading upward from just above the
// bottom-right corner, the title line under the picture.
std::vector<ExpoRect> CaptionCells(const TExpo& expo, double ratio, const TPic& record) {
    // The main copy is the last event, or the one before it when a Frame follows.
    const ExpoRect main = expo.events().back().kind == ExpoEvent::Main
                              ? expo.events().back().rect
                              : expo.events()[expo.events().size() - 2].rect;
    const QFontMetrics metrics(
        ExpoFont("Impact", static_cast<int>(std::lround(10 * ratio)), false));
    const int bw = expo.bitmap().width();
    // The author line runs upward along the copy's right side, so its width becomes the cell's
    // height. The title line runs along the bottom.
    const int up = metrics.horizontalAdvance(SpacedText(AuthorLine(record), 1));
    const int along = metrics.horizontalAdvance(SpacedText(TitleLine(record), 1));
    // Both captions sit a 250th of the bitmap width in from the corner, for example 1920 / 250 =
    // 7.
    const int bottom = main.bottom - bw / 250;
    return {ExpoRect{main.right, bottom - up, main.right + metrics.height(), bottom},
            ExpoRect{main.left + bw / 250, main.bottom, main.left + bw / 250 + along,
                     main.bottom + metrics.height()}};
}

// "Both" draws a corner copy at the bottom right before the main copy; with a large main copy
// the corner one must yield: kept as designed where it fits, else smaller, else left out.
TEST_F(ComposerTest, CornerCopyLeavesTheMainCopyAndItsCaptionsFree) {
    struct Screen {
        int width;
        int height;
        double ratio;
    };
    // The screens include one with pixel ratio 2 and one in portrait, and the aspects include
    // wider, taller and square pictures.
    const Screen screens[] = {{1920, 1080, 1}, {1366, 768, 1}, {3840, 2160, 2}, {1080, 1920, 1}};
    const QSize aspects[] = {{400, 300}, {300, 400}, {300, 300}, {480, 270}};
    TPic record;
    record.Title = "Water Lilies on a Long Summer Afternoon";
    record.Year = 1906;
    record.Author = "Someone With a Rather Long Name Indeed";
    int shrunk = 0;
    for (const Screen& screen : screens) {
        platform::ScreenGeometry geometry = MakeScreen(screen.width, screen.height);
        geometry.pixelRatio = screen.ratio;
        for (const QSize aspect : aspects) {
            for (const bool raster : {true, false}) {
                const platform::Picture picture =
                    raster ? SolidPicture(aspect.width(), aspect.height(), Qt::red)
                           : BoxPicture(aspect.width(), aspect.height(), Qt::red);
                for (const int size : {0, 1, 2}) {
                    for (const std::uint64_t seed : {1, 2}) {
                        const std::string name =
                            std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                            " picture " + std::to_string(aspect.width()) + "x" +
                            std::to_string(aspect.height()) + (raster ? " raster" : " metafile") +
                            " size " + std::to_string(size) + " seed " + std::to_string(seed);
                        platform::SeedRandom(seed);
                        TExpo expo(&picture, &record, nullptr, nullptr, Settings(2, size),
                                   geometry);
                        expo.Compose();
                        // A second expo with the same settings, placed at size 0 and orientation
                        // 1, gives the rectangle the corner copy has when nothing forces it
                        // smaller.
                        TExpo designed(&picture, &record, nullptr, nullptr, Settings(2, size),
                                       geometry);
                        designed.PlacePicture(0, 1);
                        const ExpoRect design = designed.placement();
                        const std::vector<K> kinds = Kinds(expo);
                        // A corner copy may be left out only next to a larger main copy. At size 0
                        // it must always be drawn.
                        if (std::find(kinds.begin(), kinds.end(), K::Corner) == kinds.end()) {
                            EXPECT_NE(size, 0) << name;
                            continue;
                        }
                        const ExpoRect corner = CopyWithFrame(expo, K::Corner);
                        const ExpoRect main = CopyWithFrame(expo, K::Main);
                        EXPECT_FALSE(Overlap(corner, main)) << name;
                        for (const ExpoRect& cell : CaptionCells(expo, screen.ratio, record)) {
                            EXPECT_FALSE(Overlap(corner, cell)) << name;
                        }
                        const ExpoRect placed =
                            std::find_if(expo.events().begin(), expo.events().end(),
                                         [](const ExpoEvent& e) { return e.kind == K::Corner; })
                                ->rect;
                        // Smaller or as designed, in the designed corner, in the picture's shape.
                        EXPECT_EQ(placed.right, design.right) << name;
                        // Anchored at the designed bottom-right corner, the copy may only shrink.
                        EXPECT_EQ(placed.bottom, design.bottom) << name;
                        EXPECT_LE(placed.right - placed.left, design.right - design.left) << name;
                        const double designShape = static_cast<double>(design.bottom - design.top) /
                                                   (design.right - design.left);
                        const double shape = static_cast<double>(placed.bottom - placed.top) /
                                             (placed.right - placed.left);
                        // A tolerance of 0.02 allows for rounding the shrunk copy's edges to whole
                        // pixels.
                        EXPECT_NEAR(shape, designShape, 0.02) << name;
                        if (size == 0) {
                            EXPECT_EQ(placed, design) << name;
                        }
                        // Across the grid at least one corner copy must actually shrink, or the
                        // shrinking rule would go untested.
                        shrunk += !(placed == design);
                    }
                }
            }
        }
    }
    EXPECT_GT(shrunk, 0);
    // A 2:1 main copy on a 16:9 screen leaves less than half the corner copy's width beside and
    // below it: the corner copy is left out, the main copy and its frame stay.
    const platform::Picture wide = SolidPicture(400, 200, Qt::red);
    TExpo crowded(&wide, &record, nullptr, nullptr, Settings(2, 2), MakeScreen(1920, 1080));
    crowded.Compose();
    const std::vector<K> kinds = Kinds(crowded);
    // The last two events are the main copy and its frame.
    EXPECT_EQ(std::vector<K>(kinds.end() - 2, kinds.end()), (std::vector<K>{K::Main, K::Frame}));
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), K::Corner), 0);
}

TEST_F(ComposerTest, NoPictureOrAnEmptyOneGivesBackgroundAndSignatureOnly) {
    const platform::Picture none;
    const platform::Picture zeroWidth = BoxPicture(0, 30, Qt::red);
    for (const platform::Picture* picture :
         {static_cast<const platform::Picture*>(nullptr), &none, &zeroWidth}) {
        TExpo expo(picture, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(400, 300));
        expo.Compose();
        // No copy is placed, so no events are recorded.
        EXPECT_TRUE(expo.events().empty());
        int changed = 0;
        for (int y = 0; y < 300; ++y) {
            const Color c = expo.RowColor(y);
            for (int x = 0; x < 400; ++x) {
                if (Pixel(expo, x, y) != qRgb(RedOf(c), GreenOf(c), BlueOf(c))) {
                    ++changed;
                    // Only the signature, in the bottom-right quarter, differs from the gradient.
                    ASSERT_GT(x, 200);
                    ASSERT_GT(y, 225);
                }
            }
        }
        // The signature must change some pixels, so an exposition without it fails.
        EXPECT_GT(changed, 0);
    }
}

TEST_F(ComposerTest, SameSeedSamePicture) {
    const platform::Picture picture(ColourfulImage(60, 40));
    QImage first;
    for (int run = 0; run < 2; ++run) {
        platform::SeedRandom(1234);
        TExpo expo(&picture, nullptr, nullptr, nullptr, Settings(2, 1), MakeScreen(320, 200));
        expo.Compose();
        if (run == 0) {
            // Without the reseed the second run would differ. With it the bitmaps must match pixel
            // for pixel.
            first = expo.bitmap();
        } else {
            EXPECT_EQ(expo.bitmap(), first);
        }
    }
}

// Both images are read over a's size, so they must be the same size.
int LargestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Decoding a JPEG at a reduced scale changes only the pixels of the copies, and only a little:
// every copy is still shrunk from at least its own size. The picture (320 x 240, hard edges
// everywhere) is decoded at 3/8 for this screen, whose backdrop is 102 x 76.
TEST_F(ComposerTest, ReducedDecodeChangesTheCopiesSlightly) {
    const std::string bytes = ReadWholeFile(TestDataPath("expo/detail.jpg"));
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    const platform::ScreenGeometry screen = MakeScreen(96, 72);
    const platform::Picture full = platform::DecodeJpeg(data);
    // Given the largest copy size the screen needs, the decoder picks a reduced scale: 320 x 3/8 =
    // 120 and 240 x 3/8 = 90.
    const platform::Picture reduced = platform::DecodeJpeg(data, LargestCopySize(screen));
    ASSERT_EQ(reduced.raster().size(), QSize(120, 90));
    // The decoder's reduced-size transform against full decoding and area averaging: 20 on this
    // worst case of hard 5-pixel squares (4 on a photograph), so 24 leaves room for other builds
    // of the decoder.
    constexpr int kLargestDifference = 24;
    for (const int orientation : {0, 1, 2}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            QImage bitmaps[2];
            for (int which = 0; which < 2; ++which) {
                // Both runs of a pair use the same seed, so only the decoded pixels differ.
                platform::SeedRandom(seed);
                TExpo expo(which == 0 ? &full : &reduced, nullptr, nullptr, nullptr,
                           Settings(orientation, 1), screen);
                expo.Compose();
                bitmaps[which] = expo.bitmap();
            }
            const int difference = LargestChannelDifference(bitmaps[0], bitmaps[1]);
            EXPECT_LE(difference, kLargestDifference) << orientation << " " << seed;
        }
    }
}

// The progress callback: context is the vector the reports are appended to.
void Collect(void* context, std::int32_t value) {
    static_cast<std::vector<std::int32_t>*>(context)->push_back(value);
}

TEST_F(ComposerTest, ProgressReports) {
    std::vector<std::int32_t> reports;
    const platform::Picture picture = BoxPicture(40, 30, Qt::red);
    TExpo expo(&picture, nullptr, Collect, &reports, Settings(0, 1), MakeScreen(100, 120));
    // The constructor reports -100 once before any painting.
    ASSERT_EQ(reports, std::vector<std::int32_t>{-100});
    expo.PaintBackground();
    // PaintBackground adds three reports of 0.
    EXPECT_EQ(reports, (std::vector<std::int32_t>{-100, 0, 0, 0}));
    reports.clear();
    expo.PlacePicture(4, 0);  // rows -4 .. 123
    expo.TonePicture(12, 48);
    // Rows 0, 10, ..., 120 are the multiples of ten: 13 reports, from 3 % up to 96 %.
    ASSERT_EQ(reports.size(), 13u);
    // Each report is (row + 4) * 100 / 128. Row 0 gives 400 / 128 = 3, and row 120 gives 12400 /
    // 128 = 96.
    EXPECT_EQ(reports.front(), 4 * 100 / 128);
    EXPECT_EQ(reports.back(), 124 * 100 / 128);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

}  // namespace
