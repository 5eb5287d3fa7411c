// The record-coverage drawing against the reference renderer, cell by cell, so that a cell that
// differs names the record at fault.
//
// coverage.emf (written by tests/data/metafile/make_coverage.py) draws every record kind the
// player knows in a labelled cell of its own; coverage.cells lists each cell's compared area, and
// coverage.emf.png is the office suite's rendering. Each cell is compared like the corpus files:
// the worst channel's mean difference, forgiving a pixel's shift, and the share of inked pixels.
// Cells where the reference renderer itself is wrong are listed below with the reason; they are
// checked against what the records mean instead, at a few places of the cell.
#include "image_compare.h"
#include "platform/metafile/metafile.h"
#include "tool_run.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using metafile_test::inkedPixels;
using metafile_test::onWhite;
using metafile_test::shiftTolerantDifference;

// Limits for cells where both renderers draw the same thing: the worst channel's shift-tolerant
// mean difference, and the share of inked pixels against the reference's. Differences in edge
// smoothing, pixel placement and glyph shapes stay below 9 on every such cell; a cell that lost
// its shape, or drew one too many, fails on either.
constexpr double kMaxDifference = 10.0;
constexpr double kMinInkRatio = 0.75;
constexpr double kMaxInkRatio = 1.34;

struct Cell {
    std::string name;
    QRect area;
};

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.name;
}

std::string dataFile(const std::string& name) {
    return TestDataPath("metafile/" + name);
}

std::vector<Cell> readCells() {
    std::vector<Cell> cells;
    QFile file(QString::fromStdString(dataFile("coverage.cells")));
    if (!file.open(QIODevice::ReadOnly)) {
        return cells;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split('\t');
        if (fields.size() != 2) {
            continue;
        }
        const QStringList box = fields[1].split(' ');
        cells.push_back(
            {fields[0].toStdString(), QRect(QPoint(box[0].toInt(), box[1].toInt()),
                                            QPoint(box[2].toInt() - 1, box[3].toInt() - 1))});
    }
    return cells;
}

// The reference and the player's rendering at the reference's size, made once.
struct Renderings {
    QImage expected;
    QImage actual;
};

// Plays a data file onto white at `size`; a null image when the file cannot be read.
QImage render(const std::string& name, QSize size, platform::PlayReport* report = nullptr) {
    QFile file(QString::fromStdString(dataFile(name)));
    if (size.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    const auto metafile =
        platform::Metafile::load(std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                           static_cast<std::size_t>(data.size())));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const platform::PlayReport played = metafile->play(painter, QRectF(image.rect()));
    if (report != nullptr) {
        *report = played;
    }
    return image;
}

const Renderings& renderings() {
    static const Renderings result = [] {
        Renderings r;
        r.expected = onWhite(QImage(QString::fromStdString(dataFile("coverage.emf.png"))));
        r.actual = render("coverage.emf", r.expected.size());
        return r;
    }();
    return result;
}

class CoverageCell : public testing::TestWithParam<Cell> {};

// A check of a cell whose reference is wrong: the share of pixels in `box` (relative to the
// cell's area) within a small distance of `color` lies in [least, most].
struct Probe {
    QRect box;
    QColor color;
    double least;
    double most;
};

struct WrongReference {
    const char* reason;
    std::vector<Probe> probes;
};

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

const QColor kWhite = rgb(255, 255, 255);
const QColor kBlack = rgb(0, 0, 0);
const QColor kRed = rgb(255, 0, 0);
const QColor kGreen = rgb(0, 160, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kTeal = rgb(0, 128, 128);
const QColor kOrange = rgb(255, 128, 0);
const QColor kYellow = rgb(255, 255, 0);

// A probe that the pixels around (x, y) are all of one colour.
Probe solid(int x, int y, QColor color) {
    return {QRect(x - 1, y - 1, 3, 3), color, 1.0, 1.0};
}

// Cells the reference renderer draws wrongly, with why and what the records mean instead. The
// positions are pixels from the cell area's top left corner (the area is 108 x 98).
const std::map<std::string, WrongReference>& wrongReferences() {
    static const std::map<std::string, WrongReference> table = {
        {"RoundRect",
         {"takes the corner ellipse's size for its radius, so the corners are twice as round",
          {solid(20, 17, kTeal)}}},
        {"Polygon winding",
         {"ignores the winding fill mode: the star's middle stays empty", {solid(54, 52, kRed)}}},
        {"PolyDraw", {"does not draw PolyDraw", {{QRect(9, 30, 3, 40), kRed, 0.6, 1.0}}}},
        {"AngleArc",
         {"does not draw AngleArc",
          {{QRect(52, 12, 5, 4), kBlue, 0.3, 1.0}, solid(85, 67, kWhite)}}},
        {"ExtCreatePen user dash",
         {"draws user-styled dashes as a solid line", {{QRect(12, 9, 84, 3), kBlue, 0.35, 0.8}}}},
        {"hatch brushes",
         {"fills hatch brushes solid, without the opaque background colour",
          {{QRect(0, 0, 108, 98), kYellow, 0.5, 0.95}, {QRect(0, 0, 108, 98), kBlue, 0.05, 0.5}}}},
        {"hatch transparent",
         {"fills hatch brushes solid",
          {{QRect(0, 0, 108, 98), kRed, 0.05, 0.5}, {QRect(0, 0, 108, 98), kWhite, 0.5, 0.95}}}},
        {"DIB pattern brush",
         {"does not draw bitmap pattern brushes",
          {{QRect(0, 0, 108, 98), kRed, 0.05, 0.5}, {QRect(0, 0, 108, 98), kBlue, 0.05, 0.5}}}},
        {"DIB pattern brush 1bpp",
         {"does not draw bitmap pattern brushes",
          {{QRect(0, 0, 108, 98), kYellow, 0.3, 0.9}, {QRect(0, 0, 108, 98), kBlack, 0.1, 0.7}}}},
        {"CreateMonoBrush",
         {"does not draw monochrome pattern brushes (text colour for 0 bits, background for 1)",
          {{QRect(0, 0, 108, 98), kRed, 0.3, 0.7}, {QRect(0, 0, 108, 98), kYellow, 0.3, 0.7}}}},
        {"SetROP2 R2_XORPEN",
         {"ignores ROP2 modes",
          {solid(40, 49, rgb(255, 0, 128)), solid(80, 49, rgb(255, 127, 127))}}},
        {"SetROP2 R2_NOT",
         {"ignores ROP2 modes", {solid(40, 49, rgb(0, 127, 255)), solid(80, 49, kBlack)}}},
        {"SetROP2 R2_NOTCOPYPEN",
         {"ignores ROP2 modes",
          {solid(40, 49, rgb(255, 127, 127)), solid(80, 49, rgb(255, 127, 127))}}},
        {"SetROP2 R2_BLACK",
         {"ignores ROP2 modes", {solid(40, 49, kBlack), solid(80, 49, kBlack)}}},
        {"SetROP2 R2_NOP", {"ignores ROP2 modes", {solid(40, 49, kOrange), solid(80, 49, kWhite)}}},
        {"FrameRgn", {"does not draw FrameRgn", {solid(11, 60, kBlue), solid(30, 60, kWhite)}}},
        {"InvertRgn",
         {"does not invert",
          {solid(40, 49, rgb(0, 127, 255)), solid(70, 49, kBlack), solid(10, 49, kOrange)}}},
        {"WidenPath",
         {"fills the path itself instead of its widened outline",
          {solid(54, 76, kWhite), {QRect(30, 86, 48, 3), kGreen, 0.9, 1.0}}}},
        {"SmallTextOut 8-bit",
         {"does not draw SmallTextOut", {{QRect(10, 30, 50, 18), kBlue, 0.05, 0.6}}}},
        {"SmallTextOut wide",
         {"does not draw SmallTextOut", {{QRect(10, 30, 50, 18), kRed, 0.05, 0.6}}}},
        {"SetDIBitsToDevice",
         {"does not draw SetDIBitsToDevice",
          {{QRect(40, 40, 2, 2), kRed, 1, 1},
           {QRect(54, 51, 1, 1), rgb(0, 255, 0), 1, 1},
           solid(30, 30, kWhite)}}},
        {"StretchBlt SRCAND",
         {"copies instead of combining",
          {solid(30, 20, rgb(192, 0, 0)), solid(90, 88, rgb(0, 255, 0))}}},
        {"StretchBlt SRCPAINT",
         {"copies instead of combining",
          {solid(30, 20, rgb(255, 192, 192)), solid(90, 88, kWhite)}}},
        {"StretchBlt SRCINVERT",
         {"copies instead of combining",
          {solid(30, 20, rgb(63, 192, 192)), solid(90, 88, rgb(255, 0, 255))}}},
        {"BitBlt PATINVERT",
         {"does not combine the brush with the destination",
          {solid(54, 30, rgb(255, 128, 255)), solid(54, 70, kYellow)}}},
        {"BitBlt DSTINVERT",
         {"paints the brush instead of inverting",
          {solid(54, 30, rgb(0, 127, 255)), solid(54, 70, kBlack)}}},
        {"MM_ISOTROPIC",
         {"does not make the units equal in both directions: the circle becomes an ellipse",
          {solid(49, 49, kRed), solid(93, 49, kWhite)}}},
        {"GradientFill rect H",
         {"does not draw GradientFill",
          {solid(8, 49, rgb(250, 0, 5)), solid(54, 49, rgb(128, 0, 128)),
           solid(100, 49, rgb(5, 0, 250))}}},
        {"GradientFill rect V",
         {"does not draw GradientFill",
          {solid(54, 8, rgb(250, 0, 5)), solid(54, 49, rgb(128, 0, 128)),
           solid(54, 90, rgb(5, 0, 250))}}},
        {"GradientFill triangle",
         {"does not draw GradientFill",
          {solid(54, 64, rgb(85, 85, 85)), solid(54, 14, rgb(20, 220, 20)), solid(8, 40, kWhite)}}},
        {"ExcludeClipRect",
         {"does not cut the excluded rectangle out of the clip",
          {solid(54, 49, kWhite), solid(10, 10, kBlue)}}},
        {"ExtSelectClipRgn RGN_AND",
         {"does not intersect the region with the clip (it shows their exclusive-or)",
          {solid(54, 49, kGreen), solid(20, 20, kWhite), solid(80, 80, kWhite)}}},
        {"ExtSelectClipRgn RGN_COPY",
         {"clips to the region's bounds instead of its rectangles",
          {solid(80, 80, kGreen), solid(17, 85, kGreen), solid(20, 20, kWhite)}}},
        {"RestoreDC -2 nested",
         {"loses the clip when two levels are restored at once, and draws nothing",
          {solid(10, 10, kTeal), solid(54, 49, kTeal), solid(84, 49, kWhite)}}},
        {"clip then map change",
         {"moves the clip with a later viewport change; the clip stays in device units",
          {solid(50, 49, kBlue), solid(20, 49, kWhite), solid(80, 49, kWhite)}}},
    };
    return table;
}

bool isNear(QRgb pixel, QColor color) {
    constexpr int kTolerance = 40;
    return std::abs(qRed(pixel) - color.red()) <= kTolerance &&
           std::abs(qGreen(pixel) - color.green()) <= kTolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= kTolerance;
}

double shareNear(const QImage& image, const QRect& box, QColor color) {
    int near = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            near += isNear(image.pixel(x, y), color) ? 1 : 0;
        }
    }
    return double(near) / (double(box.width()) * box.height());
}

void checkProbes(const QImage& image, const Cell& cell, const WrongReference& wrong) {
    for (const Probe& probe : wrong.probes) {
        const QRect box = probe.box.translated(cell.area.topLeft());
        const double share = shareNear(image, box, probe.color);
        EXPECT_GE(share, probe.least) << cell.name << ": " << probe.color.name().toStdString()
                                      << " at " << probe.box.x() << "," << probe.box.y();
        EXPECT_LE(share, probe.most) << cell.name << ": " << probe.color.name().toStdString()
                                     << " at " << probe.box.x() << "," << probe.box.y();
    }
}

TEST_P(CoverageCell, MatchesReferenceRendering) {
    const Renderings& images = renderings();
    ASSERT_FALSE(images.expected.isNull()) << "coverage.emf.png";
    ASSERT_FALSE(images.actual.isNull()) << "coverage.emf";
    const Cell& cell = GetParam();
    const auto difference = shiftTolerantDifference(images.actual, images.expected, cell.area);
    const int inkActual = inkedPixels(images.actual, cell.area);
    const int inkExpected = inkedPixels(images.expected, cell.area);
    std::printf("%-30s difference R %6.2f G %6.2f B %6.2f, ink %5d / %5d\n", cell.name.c_str(),
                difference.red, difference.green, difference.blue, inkActual, inkExpected);
    const auto wrong = wrongReferences().find(cell.name);
    if (wrong != wrongReferences().end()) {
        std::printf("%-30s reference is wrong: %s\n", cell.name.c_str(), wrong->second.reason);
        checkProbes(images.actual, cell, wrong->second);
        return;
    }
    EXPECT_LE(difference.worst(), kMaxDifference) << cell.name;
    const double ratio =
        inkExpected == 0 ? (inkActual == 0 ? 1 : 99) : double(inkActual) / inkExpected;
    EXPECT_GE(ratio, kMinInkRatio) << cell.name;
    EXPECT_LE(ratio, kMaxInkRatio) << cell.name;
}

std::string testName(const testing::TestParamInfo<Cell>& info) {
    std::string name;
    for (char c : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Coverage, CoverageCell, testing::ValuesIn(readCells()), testName);

// The same cells as one long drawing, without a saved state around each, and a record whose
// contents fail a check before each cell (each kind in turn): every cell is still drawn, as in
// the drawing of cells on their own, and the report counts each broken record as skipped.
TEST(Coverage, LongSequenceWithBrokenRecordsDrawsEveryCell) {
    const Renderings& images = renderings();
    ASSERT_FALSE(images.actual.isNull()) << "coverage.emf";
    platform::PlayReport report;
    const QImage sequence = render("coverage-sequence.emf", images.actual.size(), &report);
    ASSERT_FALSE(sequence.isNull()) << "coverage-sequence.emf";
    EXPECT_EQ(report.stopped, "");
    const std::vector<Cell> cells = readCells();
    std::size_t skipped = 0;
    for (const auto& [kind, count] : report.skipped) {
        skipped += count;
    }
    EXPECT_EQ(skipped, cells.size());
    EXPECT_GE(report.skipped.size(), 10u) << "kinds and reasons of broken records";
    for (const Cell& cell : cells) {
        // An absolute restore level counts the states that earlier cells left saved, which only
        // the brackets keep equal.
        if (cell.name == "RestoreDC absolute") {
            continue;
        }
        const auto difference = shiftTolerantDifference(sequence, images.actual, cell.area);
        EXPECT_LE(difference.worst(), kMaxDifference) << cell.name;
        EXPECT_EQ(inkedPixels(sequence, cell.area) > 0, inkedPixels(images.actual, cell.area) > 0)
            << cell.name;
    }
}

TEST(Coverage, ListsEveryCell) {
    EXPECT_GE(readCells().size(), 100u);
}

}  // namespace
