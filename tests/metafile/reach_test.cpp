// Cutting far-reaching shapes to the target: the cut draws the same pixels and stays near it.
#include "platform/metafile/reach.h"
#include "platform/metafile/metafile.h"
#include "tool_run.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::metafile::withinReach;

// Target size shared by withinReach, both renderings and the reach rectangle, which grows it by 5
// pixels on each side.
constexpr QSize kTarget(64, 48);

// A white RGB32 image, so any black that is drawn shows up as a gray-level difference against it.
QImage blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Draws the original shape and the cut in exactly the same way, antialiased, through the same
// mapping. Any pixel difference therefore comes only from the cut. When lines is set, it strokes
// with a 3-pixel pen instead of filling, so open paths get no closing edge.
QImage draw(const QPainterPath& shape, const QTransform& mapping, bool lines) {
    QImage image = blank(kTarget);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(mapping);
    if (lines) {
        painter.strokePath(shape, QPen(Qt::black, 3));
    } else {
        painter.fillPath(shape, Qt::black);
    }
    return image;
}

// Returns the largest absolute gray-level difference, walking the size of a; b must be at least
// that large. Black against white gives 255, and the reach test allows 8.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
        }
    }
    return largest;
}

// The fill rule matters only when the path is filled; close decides whether a stroked outline gets
// its last edge back to the first point.
QPainterPath polygonPath(std::initializer_list<QPointF> points, bool close,
                         Qt::FillRule rule = Qt::OddEvenFill) {
    QPainterPath path;
    path.setFillRule(rule);
    path.addPolygon(QPolygonF(points));
    if (close) {
        path.closeSubpath();
    }
    return path;
}

// lines picks stroking over filling for both withinReach and draw, so the cut is judged the way it
// will be drawn.
struct ReachCase {
    std::string name;
    QPainterPath shape;
    QTransform mapping;
    bool lines;
};

std::vector<ReachCase> reachCases() {
    QPainterPath ellipse;
    // Centred 50000 pixels left with a horizontal radius of 50030, the ellipse ends at x = 30,
    // spanning y from -6 to 54. Only a thin, almost flat sliver of the huge curve meets the
    // target.
    ellipse.addEllipse(QPointF(-50000, 24), 50030, 30);
    // A five-pointed star whose inner pentagon is inside twice: winding fills it, odd-even not.
    const auto star = [](Qt::FillRule rule) {
        // Each point lies 90000 pixels out except the top one, which sits above the target's
        // middle column.
        return polygonPath(
            {{32, -90000}, {90000, 90000}, {-90000, -20000}, {90000, -20000}, {-90000, 90000}},
            true, rule);
    };
    // Every case reaches hundreds of thousands of pixels past the 64x48 target in at least one
    // direction. The shape is drawn with the identity mapping unless one is given.
    return {
        {"Spike", polygonPath({{0, 0}, {60, 10}, {30, 400000}, {10, 40}}, true), {}, false},
        {"StarWinding", star(Qt::WindingFill), {}, false},
        {"StarOddEven", star(Qt::OddEvenFill), {}, false},
        {"CurveFlattenedAtTargetScale", ellipse, {}, false},
        {"ScaledAndRotatedMapping", polygonPath({{0, 0}, {3, 1}, {1, 2000}}, true),
         QTransform().rotate(20).scale(40, 40), false},
        {"OpenLine", polygonPath({{-300000, 20}, {30, 25}, {40, 300000}}, false), {}, true},
        {"ClosedOutline", polygonPath({{5, 5}, {900000, 5}, {5, 40}}, true), {}, true},
        {"LineCrossingTwice", polygonPath({{-100000, -100000}, {100000, 100000}}, false), {}, true},
    };
}

// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const ReachCase& c, std::ostream* out) {
    *out << c.name;
}

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, CutDrawsTheSamePixelsAndStaysNearTheTarget) {
    const ReachCase& c = GetParam();
    const QPainterPath cut = withinReach(c.shape, c.mapping, kTarget, 4, c.lines);
    const QRectF reach = QRectF(QPointF(), kTarget).adjusted(-5, -5, 5, 5);
    // Mapping the cut with the case's own mapping puts its bounds in target pixels, whatever the
    // mapping.
    const QRectF drawn = cut.toFillPolygon(c.mapping).boundingRect();
    // Reports only the width, which is where most cases run away.
    EXPECT_TRUE(reach.contains(drawn)) << "cut reaches to " << drawn.width();
    // Up to 8 gray levels are tolerated, so antialiasing differences along a cut edge still pass.
    EXPECT_LE(largestDifference(draw(c.shape, c.mapping, c.lines), draw(cut, c.mapping, c.lines)),
              8);
}

// The generator names each instantiated test after its case, such as Cases/Reach.Spike/...
INSTANTIATE_TEST_SUITE_P(Cases, Reach, testing::ValuesIn(reachCases()),
                         [](const auto& info) { return info.param.name; });

TEST(Reach, LeavesShapesNearTheTargetUntouched) {
    // Points reach only a few hundred pixels past the target. The expected result is a path equal
    // to the input.
    const QPainterPath shape = polygonPath({{-100, -100}, {200, 10}, {10, 300}}, true);
    EXPECT_EQ(withinReach(shape, {}, kTarget, 4, false), shape);
}

TEST(Reach, DropsShapesWhoseMappingCannotBeInverted) {
    const QPainterPath shape = polygonPath({{0, 0}, {1e7, 0}, {0, 1e7}}, true);
    // scale(0, 1) collapses every x to 0, so the mapping has no inverse and the expected result is
    // an empty path.
    EXPECT_TRUE(withinReach(shape, QTransform().scale(0, 1), kTarget, 4, false).isEmpty());
}

// Files the fuzzer found: text stretched a million times wider than high crashed the glyph
// cache (squeezed below a pixel's height, it leaves the target blank), and a polygon with edges
// millions of pixels long held the drawing for a minute (the gradient bands around it draw).
TEST(HostileMetafiles, PlayWithoutHarm) {
    // drawsSomething tells whether the played file must leave a mark on a blank image or none at
    // all.
    const struct {
        const char* name;
        bool drawsSomething;
    } files[] = {{"stretched-text.emf", false}, {"far-reaching-polygon.emf", true}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        QFile data(
            QString::fromStdString(TestDataPath("metafile/hostile/" + std::string(file.name))));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QByteArray bytes = data.readAll();
        const auto metafile = platform::Metafile::load(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
        // Each file is played at a small size and at 1920x1080. Both must finish and match the
        // expected result.
        for (const QSize size : {QSize(64, 64), QSize(1920, 1080)}) {
            QImage image = blank(size);
            QPainter painter(&image);
            metafile->play(painter, QRectF(image.rect()));
            painter.end();
            // Any pixel that differs from a fresh blank image of the same size counts as something
            // drawn.
            EXPECT_EQ(largestDifference(image, blank(size)) != 0, file.drawsSomething);
        }
    }
}

}  // namespace
