// The player against reference renderings of real metafiles: drawings written by an office suite,
// by Inkscape's EMF and WMF export, by an EMF-writing library's drawing calls, and drawings
// converted from WMF to EMF. Each is drawn to its end.
//
// Each corpus file is drawn at its reference's size onto white and compared with the reference
// (also laid on white) in two ways:
// - the mean absolute difference of each colour channel over all pixels, on 0..255;
// - the mean structural similarity of the luminance (8 x 8 windows, step 4, the usual
//   constants), 1 for identical pictures. It catches structure the mean forgives: text in the
//   wrong size or place, a mirrored arc, a lost stroke.
// The player's picture is first placed where the reference draws it (see referencePlacement).
// The rest comes from what the two renderers do differently on purpose, not from chance: glyph
// rasterisation, gradient banding and edge smoothing differ everywhere, and the reference draws
// user-styled dashes as a solid line (the border of the Inkscape badges). The enhanced files
// reach a mean difference of at most 6.2 and a similarity of at least 0.93, the Windows
// metafiles at most 5.6 and 0.90; the limits keep about one unit of headroom over the worst file.
// A lost shape still fails: the smallest of the corpus, the 60 x 60 rounded square of the shapes
// drawing, adds about 6 to the blue channel's mean; so do the text of text.emf and a clip path
// that is not applied (the Inkscape badges).
// The figures of every file are printed, so that a change that brings the player nearer to or
// further from the reference shows in the log.
#include "image_compare.h"
#include "platform/metafile/emf_metafile.h"
#include "platform/metafile/metafile.h"
#include "tool_run.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using metafile_test::ChannelDifference;
using metafile_test::meanDifference;
using metafile_test::onWhite;
using metafile_test::structuralSimilarity;

constexpr double kMaxMeanDifference = 7.0;
constexpr double kMinSimilarity = 0.89;

std::string dataFolder() {
    return TestDataPath("metafile/");
}

// How much smaller than the player the reference renderer draws along one side of an enhanced
// file. Both map the header's frame onto the picture (the reference ignores the bounds: moving
// them moves nothing in its rendering, moving the frame does), but they convert device units
// differently. The office suite's files are drawn for a 96 dpi screen, which the player takes as
// exactly that; the reference converts with the header's device size in whole millimetres (373
// pixels over 98 mm, 0.7% more than 96 dpi), so its picture is that much smaller. A device far
// from a screen (Inkscape writes 1200 dpi over whole millimetres) is read alike by both.
double referenceShrink(int devicePixels, int deviceMillimetres) {
    constexpr double kScreenPixelsPerMm = 96 / 25.4;
    const double shrink = kScreenPixelsPerMm * deviceMillimetres / devicePixels;
    return std::abs(shrink - 1) < 0.02 ? shrink : 1.0;
}

// Where the player must draw for its picture to line up with the reference. The reference maps a
// metafile's frame or window onto one pixel less than the picture in each direction: a polygon
// over the whole frame or window leaves the last row and column of its rendering white, at any
// size, where the system's fill covers them (the reference rendering of edges.emf shows the same
// strip). An enhanced file's picture is also drawn smaller by the shrink above.
QRectF referencePlacement(const QByteArray& data, QSize size) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    double width = size.width();
    double height = size.height();
    if (platform::metafile::EmfMetafile::isEnhanced(
            std::span(bytes, static_cast<std::size_t>(data.size())))) {
        const auto field = [&](int offset) {
            std::int32_t value;
            std::memcpy(&value, bytes + offset, sizeof value);
            return value;
        };
        width *= referenceShrink(field(72), field(80));
        height *= referenceShrink(field(76), field(84));
    }
    return QRectF(0, 0, width - 1, height - 1);
}

QImage render(const QByteArray& data, QSize size, const QRectF& target,
              platform::PlayReport* report = nullptr) {
    const auto metafile = platform::Metafile::load(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                      static_cast<std::size_t>(data.size())));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const platform::PlayReport played = metafile->play(painter, target);
    if (report != nullptr) {
        *report = played;
    }
    return image;
}

class CorpusFile : public testing::TestWithParam<std::string> {};

TEST_P(CorpusFile, MatchesReferenceRendering) {
    const std::string path = dataFolder() + GetParam();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QImage reference(QString::fromStdString(path + ".png"));
    ASSERT_FALSE(reference.isNull()) << path << ".png";

    const QImage expected = onWhite(reference);
    const QByteArray data = file.readAll();
    platform::PlayReport report;
    const QImage actual =
        render(data, expected.size(), referencePlacement(data, expected.size()), &report);
    EXPECT_EQ(report.stopped, "") << "the drawing stopped before its end";
    const ChannelDifference difference = meanDifference(actual, expected, expected.rect());
    const double similarity = structuralSimilarity(actual, expected, expected.rect());
    std::printf("%-16s mean difference R %.2f G %.2f B %.2f, similarity %.3f\n", GetParam().c_str(),
                difference.red, difference.green, difference.blue, similarity);
    EXPECT_LE(difference.worst(), kMaxMeanDifference);
    EXPECT_GE(similarity, kMinSimilarity);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, CorpusFile,
    testing::Values("shapes.emf", "shapes.wmf", "curves.emf", "curves.wmf", "text.emf", "text.wmf",
                    "gradients.emf", "gradients.wmf", "composition.emf", "composition.wmf",
                    "bitmaps.emf", "bitmaps.wmf", "edges.emf", "edges.wmf", "badge-inkscape.emf",
                    "badge-outlined-inkscape.emf", "harbour-inkscape.emf", "badge-inkscape.wmf",
                    "badge-from-wmf.emf", "orchard-from-wmf.emf", "shapes-libemf.emf",
                    "curves-libemf.emf", "text-libemf.emf", "gradients-libemf.emf",
                    "composition-libemf.emf", "bubble-libemf.emf"),
    [](const auto& info) {
        std::string name = info.param;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == '.' || c == '-'; }, '_');
        return name;
    });

// The office suite writes its drawings with a clip rectangle in 0.01 mm units under a 2540 : 96
// mapping and a page background that reaches a unit past it. The frame must map exactly onto
// the target and the clip cover it, at any size and aspect: no row or column at the edges may
// stay uncovered (with the header's rounded millimetres, the last three rows at 300 x 400 did;
// the reference rendering of this file still shows that strip).
TEST(OfficeSuiteDrawing, CoversTheTargetToItsEdges) {
    QFile file(QString::fromStdString(dataFolder() + "edges.emf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const QColor backdrop(0x1e, 0x2a, 0x44);
    for (const QSize size : {QSize(300, 400), QSize(97, 131), QSize(1920, 1080), QSize(301, 399)}) {
        const QImage image = render(data, size, QRectF(QPointF(0, 0), size));
        for (int x = 0; x < size.width(); ++x) {
            ASSERT_EQ(image.pixelColor(x, 0), backdrop)
                << size.width() << "x" << size.height() << " top row, column " << x;
            ASSERT_EQ(image.pixelColor(x, size.height() - 1), backdrop)
                << size.width() << "x" << size.height() << " bottom row, column " << x;
        }
        for (int y = 0; y < size.height(); ++y) {
            ASSERT_EQ(image.pixelColor(0, y), backdrop)
                << size.width() << "x" << size.height() << " left column, row " << y;
            ASSERT_EQ(image.pixelColor(size.width() - 1, y), backdrop)
                << size.width() << "x" << size.height() << " right column, row " << y;
        }
    }
}

}  // namespace
