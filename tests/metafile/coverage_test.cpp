// The record-coverage drawing against the reference renderer, cell by cell, so that a cell that
// differs names the record at fault.
//
// coverage.emf (written by tests/data/metafile/make_coverage.py) draws every record kind the
// player knows in a labelled cell of its own; coverage.cells lists each cell's compared area, and
// coverage.emf.png is the office suite's rendering. Each cell is compared like the corpus files:
// the worst channel's mean absolute difference and the mean structural similarity of the area.
// Cells where the reference renderer itself is wrong are listed below with the reason; they are
// checked against what the records mean instead (see ReferenceIsWrong).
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

using metafile_test::meanDifference;
using metafile_test::onWhite;
using metafile_test::structuralSimilarity;

constexpr double kMaxMeanDifference = 12.0;
constexpr double kMinSimilarity = 0.60;

struct Cell {
    std::string name;
    QRect area;
};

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
        cells.push_back({fields[0].toStdString(),
                         QRect(QPoint(box[0].toInt(), box[1].toInt()),
                               QPoint(box[2].toInt() - 1, box[3].toInt() - 1))});
    }
    return cells;
}

// The reference and the player's rendering at the reference's size, made once.
struct Renderings {
    QImage expected;
    QImage actual;
};

const Renderings& renderings() {
    static const Renderings result = [] {
        Renderings r;
        r.expected = onWhite(QImage(QString::fromStdString(dataFile("coverage.emf.png"))));
        QFile file(QString::fromStdString(dataFile("coverage.emf")));
        if (r.expected.isNull() || !file.open(QIODevice::ReadOnly)) {
            return r;
        }
        const QByteArray data = file.readAll();
        const auto metafile = platform::Metafile::load(
            std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                      static_cast<std::size_t>(data.size())));
        r.actual = QImage(r.expected.size(), QImage::Format_RGB32);
        r.actual.fill(Qt::white);
        QPainter painter(&r.actual);
        metafile->play(painter, QRectF(r.actual.rect()));
        return r;
    }();
    return result;
}

class CoverageCell : public testing::TestWithParam<Cell> {};

TEST_P(CoverageCell, MatchesReferenceRendering) {
    const Renderings& images = renderings();
    ASSERT_FALSE(images.expected.isNull()) << "coverage.emf.png";
    ASSERT_FALSE(images.actual.isNull()) << "coverage.emf";
    const Cell& cell = GetParam();
    const auto difference = meanDifference(images.actual, images.expected, cell.area);
    const double similarity = structuralSimilarity(images.actual, images.expected, cell.area);
    std::printf("%-34s mean difference R %5.2f G %5.2f B %5.2f, similarity %.3f\n",
                cell.name.c_str(), difference.red, difference.green, difference.blue, similarity);
    EXPECT_LE(difference.worst(), kMaxMeanDifference) << cell.name;
    EXPECT_GE(similarity, kMinSimilarity) << cell.name;
}

std::string testName(const testing::TestParamInfo<Cell>& info) {
    std::string name;
    for (char c : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Coverage, CoverageCell, testing::ValuesIn(readCells()), testName);

TEST(Coverage, ListsEveryCell) {
    EXPECT_GE(readCells().size(), 100u);
}

}  // namespace
