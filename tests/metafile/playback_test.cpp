// Playing records: what they draw, and how damaged records end the drawing without harm.
#include "metafile_builder.h"
#include "platform/metafile/metafile.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using metafile_test::Bytes;
using metafile_test::EmfBuilder;
using metafile_test::WmfBuilder;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

QImage play(const std::vector<std::uint8_t>& data, QSize size = QSize(100, 100)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto metafile = platform::Metafile::load(data);
    QPainter painter(&image);
    metafile->play(painter, QRectF(image.rect()));
    return image;
}

// Red on the left half, then the record under test, then blue on the right half.
std::vector<std::uint8_t> emfAround(const std::function<void(EmfBuilder&)>& middle) {
    EmfBuilder emf(100, 100);
    emf.solidBrush(1, kRed).select(1).select(0x80000008).rectangle(0, 0, 50, 100);
    middle(emf);
    emf.solidBrush(2, kBlue).select(2).rectangle(50, 0, 100, 100);
    return emf.finish();
}

Bytes bounds() {
    return Bytes().longs({0, 0, 100, 100});
}

// A StretchDIBits record drawing a bitmap whose header and bits are given.
Bytes stretchDiBits(const Bytes& info, std::uint32_t bitsSize, std::uint32_t bitsOffset = 0) {
    const std::uint32_t infoOffset = 80;
    Bytes record = bounds();
    record.longs({0, 0, 0, 0, 2, 2})
        .u32(infoOffset)
        .u32(static_cast<std::uint32_t>(info.size()))
        .u32(bitsOffset != 0 ? bitsOffset : infoOffset + static_cast<std::uint32_t>(info.size()))
        .u32(bitsSize)
        .u32(0)
        .u32(0x00CC0020)
        .longs({10, 10});
    for (std::uint8_t byte : info.data()) {
        record.u8(byte);
    }
    for (std::uint32_t i = 0; i < bitsSize && i < 64; ++i) {
        record.u8(0x80);
    }
    while (record.size() % 4 != 0) {
        record.u8(0);
    }
    return record;
}

Bytes dibHeader(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t colors) {
    return Bytes()
        .u32(40)
        .i32(width)
        .i32(height)
        .u16(1)
        .u16(bits)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(colors)
        .u32(0);
}

Bytes transform(float m11, float dx) {
    return Bytes().f32(m11).f32(0).f32(0).f32(1).f32(dx).f32(0);
}

struct DamageCase {
    std::string name;
    std::function<void(EmfBuilder&)> record;
    bool endsDrawing;
};

std::vector<DamageCase> damageCases() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    return {
        {"record_shorter_than_its_header", [](EmfBuilder& e) { e.record(43, Bytes(), 4); }, true},
        {"record_running_past_the_end",
         [](EmfBuilder& e) {
             e.record(43, Bytes().longs({0, 0, 1, 1}), 0x100000);
         },
         true},
        {"record_size_misaligned",
         [](EmfBuilder& e) {
             e.record(43, Bytes().longs({0, 0, 1, 1}), 22);
         },
         true},
        {"polygon_count_beyond_record",
         [](EmfBuilder& e) {
             e.record(3, bounds().u32(0x40000000).longs({1, 1, 2, 2}));
         },
         true},
        {"polypolygon_counts_overflowing",
         [](EmfBuilder& e) { e.record(8, bounds().u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(1)); }, true},
        {"polypolygon_counts_above_total",
         [](EmfBuilder& e) {
             e.record(8, bounds().u32(2).u32(3).u32(2).u32(2).longs({0, 0, 1, 1, 2, 2}));
         },
         true},
        {"object_index_beyond_table",
         [](EmfBuilder& e) { e.record(39, Bytes().u32(5000).u32(0).u32(kGreen).u32(0)); }, true},
        {"bitmap_dimensions_overflowing",
         [](EmfBuilder& e) {
             e.record(81, stretchDiBits(dibHeader(0x7FFFFFFF, 0x7FFFFFFF, 32, 0), 16));
         },
         true},
        {"bitmap_colour_table_past_record",
         [](EmfBuilder& e) { e.record(81, stretchDiBits(dibHeader(2, 2, 8, 256), 8)); }, true},
        {"bitmap_bits_past_record",
         [](EmfBuilder& e) { e.record(81, stretchDiBits(dibHeader(2, 2, 24, 0), 16, 0xFFFFFFF0)); },
         true},
        {"bitmap_bits_shorter_than_rows",
         [](EmfBuilder& e) { e.record(81, stretchDiBits(dibHeader(64, 64, 24, 0), 16)); }, true},
        {"world_transform_nan", [nan](EmfBuilder& e) { e.record(35, transform(nan, 0)); }, true},
        {"world_transform_infinite",
         [inf](EmfBuilder& e) { e.record(36, transform(1, inf).u32(2)); }, true},
        {"world_transform_collapsed", [](EmfBuilder& e) { e.record(35, transform(0, 0)); }, true},
        {"save_depth_unbounded",
         [](EmfBuilder& e) {
             for (int i = 0; i < 1000; ++i) {
                 e.record(33, Bytes());
             }
         },
         true},
        {"second_header_nested",
         [](EmfBuilder& e) {
             e.record(1, bounds().longs({0, 0, 1, 1}));
         },
         true},
        {"text_longer_than_record",
         [](EmfBuilder& e) {
             e.record(84, bounds()
                              .u32(1)
                              .f32(1)
                              .f32(1)
                              .longs({10, 10})
                              .u32(1000000)
                              .u32(76)
                              .u32(0)
                              .longs({0, 0, 0, 0})
                              .u32(0));
         },
         true},
        {"gradient_vertices_beyond_record",
         [](EmfBuilder& e) { e.record(118, bounds().u32(100000).u32(1).u32(2)); }, true},
        {"small_text_longer_than_record",
         [](EmfBuilder& e) {
             e.record(108, Bytes().longs({10, 10}).u32(50).u32(0x300).u32(1).f32(1).f32(1));
         },
         true},
        {"region_longer_than_record",
         [](EmfBuilder& e) { e.record(75, Bytes().u32(1000).u32(5).u32(32)); }, true},
        // Records a device would refuse without harm are passed over.
        {"select_of_empty_slot", [](EmfBuilder& e) { e.select(6); }, false},
        {"restore_of_unsaved_level", [](EmfBuilder& e) { e.record(34, Bytes().i32(-5)); }, false},
        {"zero_window_extent",
         [](EmfBuilder& e) {
             e.record(17, Bytes().u32(8)).record(9, Bytes().longs({0, 0}));
         },
         false},
        {"unknown_record_type", [](EmfBuilder& e) { e.record(0x7777, Bytes().u32(1)); }, false},
        // A JPEG-compressed bitmap (compression 4) is skipped; run-length ones are read.
        {"jpeg_bitmap_not_read",
         [](EmfBuilder& e) {
             Bytes header = Bytes()
                                .u32(40)
                                .i32(2)
                                .i32(2)
                                .u16(1)
                                .u16(24)
                                .u32(4)
                                .u32(0)
                                .u32(0)
                                .u32(0)
                                .u32(0)
                                .u32(0);
             e.record(81, stretchDiBits(header, 8));
         },
         false},
    };
}

class DamagedRecord : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecord, EndsTheDrawingKeepingWhatWasDrawn) {
    const DamageCase& c = GetParam();
    const QImage image = play(emfAround(c.record));
    EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(75, 50), c.endsDrawing ? QColor(Qt::white) : QColor(Qt::blue));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecord, testing::ValuesIn(damageCases()),
                         [](const auto& info) { return info.param.name; });

TEST(EmfPlayback, StretchesTheFrameIntoTheTarget) {
    const auto data =
        EmfBuilder(100, 100).solidBrush(1, kRed).select(1).rectangle(50, 0, 100, 50).finish();
    const QImage image = play(data, QSize(300, 100));
    EXPECT_EQ(image.pixelColor(200, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(200, 80), QColor(Qt::white));
}

TEST(EmfPlayback, RestoresSavedStateAndMapping) {
    // Saves, maps logical units at half size, draws, restores: the second rectangle is unscaled.
    EmfBuilder emf(100, 100);
    emf.record(33, Bytes())
        .record(17, Bytes().u32(8))
        .record(9, Bytes().longs({200, 200}))
        .record(11, Bytes().longs({100, 100}))
        .solidBrush(1, kRed)
        .select(1)
        .rectangle(0, 0, 100, 100)
        .record(34, Bytes().i32(-1))
        .solidBrush(2, kBlue)
        .select(2)
        .rectangle(60, 60, 100, 100);
    const QImage image = play(emf.finish());
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::blue));
}

// A pen far wider than the target covers all of it (its width is capped for the rasteriser).
TEST(EmfPlayback, DrawsPensFarWiderThanTheTarget) {
    const auto line = [](std::int32_t width) {
        return play(EmfBuilder(100, 100)
                        .record(38, Bytes().longs({1, 0, width, 0}).u32(kRed))
                        .select(1)
                        .record(27, Bytes().longs({50, 10}))
                        .record(54, Bytes().longs({50, 20}))
                        .finish());
    };
    const QImage narrow = line(3);
    EXPECT_EQ(narrow.pixelColor(50, 15), QColor(Qt::red));
    EXPECT_EQ(narrow.pixelColor(55, 15), QColor(Qt::white));
    const QImage wide = line(100'000'000);
    for (const QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 99), QPoint(99, 99)}) {
        EXPECT_EQ(wide.pixelColor(corner), QColor(Qt::red));
    }
}

TEST(EmfPlayback, ClipsToIntersectedRectangle) {
    const auto data = EmfBuilder(100, 100)
                          .record(30, Bytes().longs({0, 0, 50, 100}))
                          .solidBrush(1, kRed)
                          .select(1)
                          .rectangle(0, 0, 100, 100)
                          .finish();
    const QImage image = play(data);
    EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(75, 50), QColor(Qt::white));
}

TEST(EmfPlayback, FillsPathBracket) {
    // A triangle made of line records inside a path bracket, filled with the selected brush.
    const auto data = EmfBuilder(100, 100)
                          .solidBrush(1, kGreen)
                          .select(1)
                          .record(59, Bytes())
                          .record(27, Bytes().longs({0, 0}))
                          .record(54, Bytes().longs({100, 0}))
                          .record(54, Bytes().longs({0, 100}))
                          .record(61, Bytes())
                          .record(60, Bytes())
                          .record(62, bounds())
                          .finish();
    const QImage image = play(data);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::white));
}

TEST(WmfPlayback, MapsBoundingBoxAndFillsLowestFreeSlot) {
    // Slot 0 red, slot 1 green; deleting 0 and creating blue puts blue in slot 0.
    WmfBuilder wmf(1000, 1000, 1000);
    wmf.solidBrush(kRed).solidBrush(kGreen).record(0x01F0, Bytes().u16(0)).solidBrush(kBlue);
    wmf.select(0).rectangle(500, 0, 1000, 1000).select(1).rectangle(0, 0, 500, 500);
    const QImage image = play(wmf.finish());
    EXPECT_EQ(image.pixelColor(75, 50), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(25, 75), QColor(Qt::white));
}

TEST(WmfPlayback, DamagedRecordEndsDrawing) {
    WmfBuilder wmf(100, 100, 96);
    wmf.solidBrush(kRed).select(0).rectangle(0, 0, 50, 100);
    wmf.record(0x0324,
               Bytes().u16(30000).words({1, 1, 2, 2}));  // more points than the record holds
    wmf.solidBrush(kBlue).select(1).rectangle(50, 0, 100, 100);
    const QImage image = play(wmf.finish());
    EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(75, 50), QColor(Qt::white));
}

// EMF+ records are not drawn, as on the system the format comes from when it draws the classic
// records: a file of EMF+ records only stays empty, and a dual file draws its classic records.
TEST(EmfPlus, RecordsAreNotDrawn) {
    const QImage plusOnly = play(EmfBuilder(100, 100).emfPlusRectangle(0, 0, 100, 100).finish());
    EXPECT_EQ(plusOnly.pixelColor(50, 50), QColor(Qt::white));

    EmfBuilder dual(100, 100);
    dual.emfPlusRectangle(0, 0, 100, 100).solidBrush(1, kBlue).select(1).rectangle(0, 0, 100, 100);
    EXPECT_EQ(play(dual.finish()).pixelColor(50, 50), QColor(Qt::blue));
}

// A grid of one-pixel lines every 8 pixels inks 23% of a 400 x 400 drawing. Drawn at a quarter
// of that size, the lines must keep about that weight (mean level about 196 on white), not turn
// into whole black pixels on every other row and column (a level near 64).
TEST(ThinLines, KeepTheirWeightWhenTheDrawingIsMadeSmaller) {
    EmfBuilder grid(400, 400);
    for (int at = 4; at < 400; at += 8) {
        grid.record(27, Bytes().longs({0, at})).record(54, Bytes().longs({400, at}));
        grid.record(27, Bytes().longs({at, 0})).record(54, Bytes().longs({at, 400}));
    }
    const QImage image = play(grid.finish(), QSize(100, 100));
    double level = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            level += qGray(image.pixel(x, y));
        }
    }
    level /= image.width() * image.height();
    EXPECT_GT(level, 170);
    EXPECT_LT(level, 230);
}

// The frame (0.01 mm) is converted to device pixels at the reference device's resolution: on a
// 120 dpi device a 100 x 100 pixel frame is 125 device pixels wide, and a rectangle over the
// first 62 of them covers half the target. A device that is a 96 dpi screen only after rounding
// is taken as one (the office suite's drawings, tested on the corpus); this one is not.
TEST(ReferenceDevice, ItsResolutionMapsTheFrame) {
    EmfBuilder emf(100, 100);
    emf.device(1200, 254).solidBrush(1, kRed).select(1).select(0x80000008).rectangle(0, 0, 62, 125);
    const QImage image = play(emf.finish());
    EXPECT_EQ(image.pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(55, 50), QColor(Qt::white));
}

}  // namespace
