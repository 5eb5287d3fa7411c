// Playing records: what they draw, how records that fail a check are skipped, and how broken
// record frames end the drawing without harm.
#include "metafile_builder.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/picture.h"

#include <QBuffer>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using metafile_test::Bytes;
using metafile_test::EmfBuilder;
using metafile_test::WmfBuilder;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

platform::PlayReport playInto(const std::vector<std::uint8_t>& data, QImage& image) {
    image.fill(Qt::white);
    const auto metafile = platform::Metafile::load(data);
    QPainter painter(&image);
    return metafile->play(painter, QRectF(image.rect()));
}

QImage play(const std::vector<std::uint8_t>& data, QSize size = QSize(100, 100)) {
    QImage image(size, QImage::Format_RGB32);
    playInto(data, image);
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

// A bitmap header announcing a JPEG (4) or PNG (5) file of `size` bytes.
Bytes compressedHeader(int width, int height, std::uint32_t compression, std::size_t size) {
    return Bytes()
        .u32(40)
        .i32(width)
        .i32(height)
        .u16(1)
        .u16(0)
        .u32(compression)
        .u32(static_cast<std::uint32_t>(size))
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0);
}

Bytes transform(float m11, float dx) {
    return Bytes().f32(m11).f32(0).f32(0).f32(1).f32(dx).f32(0);
}

// A broken record between a red and a blue rectangle. `outcome` is the report's skipped
// "kind: reason", "stop" when the broken frame ends the drawing, or empty when nothing is skipped.
struct DamageCase {
    std::string name;
    std::function<void(EmfBuilder&)> record;
    std::string outcome;
};

std::vector<DamageCase> damageCases() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    return {
        {"record_shorter_than_its_header", [](EmfBuilder& e) { e.record(43, Bytes(), 4); }, "stop"},
        {"record_running_past_the_end",
         [](EmfBuilder& e) {
             e.record(43, Bytes().longs({0, 0, 1, 1}), 0x100000);
         },
         "stop"},
        {"record_size_misaligned",
         [](EmfBuilder& e) {
             e.record(43, Bytes().longs({0, 0, 1, 1}), 22);
         },
         "stop"},
        {"polygon_count_beyond_record",
         [](EmfBuilder& e) {
             e.record(3, bounds().u32(0x40000000).longs({1, 1, 2, 2}));
         },
         "Polygon: a field out of range"},
        {"polypolygon_counts_overflowing",
         [](EmfBuilder& e) { e.record(8, bounds().u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(1)); },
         "PolyPolygon: a field out of range"},
        {"polypolygon_counts_above_total",
         [](EmfBuilder& e) {
             e.record(8, bounds().u32(2).u32(3).u32(2).u32(2).longs({0, 0, 1, 1, 2, 2}));
         },
         "PolyPolygon: a field out of range"},
        {"object_index_beyond_table",
         [](EmfBuilder& e) { e.record(39, Bytes().u32(5000).u32(0).u32(kGreen).u32(0)); },
         "CreateBrushIndirect: object index outside the table"},
        {"bitmap_dimensions_overflowing",
         [](EmfBuilder& e) {
             e.record(81, stretchDiBits(dibHeader(0x7FFFFFFF, 0x7FFFFFFF, 32, 0), 16));
         },
         "StretchDIBits: bitmap damaged or over the pixel caps"},
        {"bitmap_colour_table_past_record",
         [](EmfBuilder& e) { e.record(81, stretchDiBits(dibHeader(2, 2, 8, 256), 8)); }, ""},
        {"bitmap_bits_past_record",
         [](EmfBuilder& e) { e.record(81, stretchDiBits(dibHeader(2, 2, 24, 0), 16, 0xFFFFFFF0)); },
         "StretchDIBits: a field out of range"},
        {"bitmap_bits_shorter_than_rows",
         [](EmfBuilder& e) { e.record(81, stretchDiBits(dibHeader(64, 64, 24, 0), 16)); },
         "StretchDIBits: bitmap damaged or over the pixel caps"},
        {"world_transform_nan", [nan](EmfBuilder& e) { e.record(35, transform(nan, 0)); },
         "SetWorldTransform: unusable mapping"},
        {"world_transform_infinite",
         [inf](EmfBuilder& e) { e.record(36, transform(1, inf).u32(2)); },
         "ModifyWorldTransform: unusable mapping"},
        {"world_transform_collapsed", [](EmfBuilder& e) { e.record(35, transform(0, 0)); },
         "SetWorldTransform: unusable mapping"},
        {"save_depth_unbounded",
         [](EmfBuilder& e) {
             for (int i = 0; i < 1000; ++i) {
                 e.record(33, Bytes());
             }
         },
         "SaveDC: saved states nested too deep"},
        {"second_header_nested",
         [](EmfBuilder& e) {
             e.record(1, bounds().longs({0, 0, 1, 1}));
         },
         "Header: a second header"},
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
         "ExtTextOutW: a field out of range"},
        {"gradient_vertices_beyond_record",
         [](EmfBuilder& e) { e.record(118, bounds().u32(100000).u32(1).u32(2)); },
         "GradientFill: a field out of range"},
        {"small_text_longer_than_record",
         [](EmfBuilder& e) {
             e.record(108, Bytes().longs({10, 10}).u32(50).u32(0x300).u32(1).f32(1).f32(1));
         },
         "SmallTextOut: a field out of range"},
        {"region_longer_than_record",
         [](EmfBuilder& e) { e.record(75, Bytes().u32(1000).u32(5).u32(32)); },
         "ExtSelectClipRgn: a field out of range"},
        // Records that harm nothing are played as a device plays them.
        {"select_of_empty_slot", [](EmfBuilder& e) { e.select(6); }, ""},
        {"restore_of_unsaved_level", [](EmfBuilder& e) { e.record(34, Bytes().i32(-5)); }, ""},
        {"zero_window_extent",
         [](EmfBuilder& e) {
             e.record(17, Bytes().u32(8)).record(9, Bytes().longs({0, 0}));
         },
         ""},
        {"unknown_record_type", [](EmfBuilder& e) { e.record(0x7777, Bytes().u32(1)); },
         "record 30583: unknown kind"},
        // Compressed bitmaps: PNG data that are not a PNG file, and a compression not read.
        {"png_bitmap_damaged",
         [](EmfBuilder& e) { e.record(81, stretchDiBits(compressedHeader(2, 2, 5, 16), 16)); },
         "StretchDIBits: bitmap damaged or over the pixel caps"},
        {"cmyk_bitmap_not_read",
         [](EmfBuilder& e) {
             const Bytes header =
                 Bytes().u32(40).i32(2).i32(2).u16(1).u16(24).u32(11).longs({0, 0, 0, 0, 0});
             e.record(81, stretchDiBits(header, 16));
         },
         "StretchDIBits: bitmap compression not read"},
    };
}

class DamagedRecord : public testing::TestWithParam<DamageCase> {};

// Only a broken record frame ends the drawing; a record whose contents fail a check is skipped,
// counted by kind and reason, and the marker after it is drawn.
TEST_P(DamagedRecord, IsSkippedUnlessItsFrameIsBroken) {
    const DamageCase& c = GetParam();
    QImage image(100, 100, QImage::Format_RGB32);
    const platform::PlayReport report = playInto(emfAround(c.record), image);
    EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
    const bool stops = c.outcome == "stop";
    EXPECT_EQ(image.pixelColor(75, 50), stops ? QColor(Qt::white) : QColor(Qt::blue));
    EXPECT_EQ(!report.stopped.empty(), stops) << report.stopped;
    std::map<std::string, std::size_t> skipped;
    if (!stops && !c.outcome.empty()) {
        skipped[c.outcome] = c.name == "save_depth_unbounded" ? 1000 - 256 : 1;
    }
    EXPECT_EQ(report.skipped, skipped);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecord, testing::ValuesIn(damageCases()),
                         [](const auto& info) { return info.param.name; });

// A StretchDIBits record drawing the whole of a `width` x `height` bitmap into (0, 0, 100, 100).
Bytes bitmapRecord(const Bytes& info, const std::vector<std::uint8_t>& bits, int width,
                   int height) {
    const std::uint32_t infoOffset = 80;
    Bytes record = bounds();
    record.longs({0, 0, 0, 0, width, height})
        .u32(infoOffset)
        .u32(static_cast<std::uint32_t>(info.size()))
        .u32(infoOffset + static_cast<std::uint32_t>(info.size()))
        .u32(static_cast<std::uint32_t>(bits.size()))
        .u32(0)
        .u32(0x00CC0020)
        .longs({100, 100});
    for (std::uint8_t byte : info.data()) {
        record.u8(byte);
    }
    for (std::uint8_t byte : bits) {
        record.u8(byte);
    }
    while (record.size() % 4 != 0) {
        record.u8(0);
    }
    return record;
}

std::vector<std::uint8_t> encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool near(QColor actual, QColor expected) {
    return std::abs(actual.red() - expected.red()) < 24 &&
           std::abs(actual.green() - expected.green()) < 24 &&
           std::abs(actual.blue() - expected.blue()) < 24;
}

// Writers store only the colours a bitmap uses: the table holds fewer entries than the depth
// allows and the colour count says 0. The entries present are used, the missing ones are black.
TEST(Bitmaps, ShortColourTableIsDrawnWithMissingEntriesBlack) {
    Bytes info = dibHeader(2, 2, 8, 0);
    info.u32(0xFF0000).u32(0x0000FF);  // two entries (blue, green, red, spare): red, blue
    // Rows bottom-up, four bytes each: bottom 0 1, top 2 0.
    const std::vector<std::uint8_t> bits = {0, 1, 0, 0, 2, 0, 0, 0};
    const QImage image =
        play(EmfBuilder(100, 100).record(81, bitmapRecord(info, bits, 2, 2)).finish());
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(90, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 90), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(90, 90), QColor(Qt::blue));
}

// A bitmap whose bits are a PNG or JPEG file is drawn (the JPEG by the picture library's decoder,
// which a metafile picture brings in); the file's rows run top-down.
TEST(Bitmaps, PngAndJpegBitmapsAreDrawn) {
    QImage source(16, 16, QImage::Format_RGB32);
    source.fill(Qt::red);
    for (int y = 8; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            source.setPixelColor(x, y, x < 8 ? Qt::blue : Qt::green);
        }
    }
    for (const auto& [format, compression] : {std::pair{"PNG", 5u}, std::pair{"JPG", 4u}}) {
        SCOPED_TRACE(format);
        const std::vector<std::uint8_t> file = encoded(source, format);
        ASSERT_FALSE(file.empty());
        const auto data =
            EmfBuilder(100, 100)
                .record(81, bitmapRecord(compressedHeader(16, 16, compression, file.size()), file,
                                         16, 16))
                .finish();
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        EXPECT_EQ(platform::Picture(platform::Metafile::load(data)).draw(painter, image.rect()),
                  "");
        painter.end();
        EXPECT_TRUE(near(image.pixelColor(50, 20), Qt::red))
            << image.pixelColor(50, 20).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(20, 80), Qt::blue));
        EXPECT_TRUE(near(image.pixelColor(80, 80), Qt::green));
    }
}

// A bitmap's header and bits appended to a record whose fixed fields end at `fixedSize`: the
// offsets and sizes (header, then bits) that the record's fields name.
struct AttachedBitmap {
    Bytes info;
    std::vector<std::uint8_t> bits;
};

Bytes placement(std::uint32_t offset, const AttachedBitmap& bitmap) {
    const auto infoSize = static_cast<std::uint32_t>(bitmap.info.size());
    return Bytes()
        .u32(offset)
        .u32(infoSize)
        .u32(offset + infoSize)
        .u32(static_cast<std::uint32_t>(bitmap.bits.size()));
}

Bytes& append(Bytes& record, const std::vector<std::uint8_t>& more) {
    for (std::uint8_t byte : more) {
        record.u8(byte);
    }
    return record;
}

Bytes& append(Bytes& record, const Bytes& more) {
    return append(record, more.data());
}

Bytes& attach(Bytes& record, const AttachedBitmap& bitmap) {
    append(record, bitmap.info);
    return append(record, bitmap.bits);
}

// Two pixels side by side, 24 bits each (blue, green, red), one padded row.
AttachedBitmap twoPixels(std::uint32_t leftBgr, std::uint32_t rightBgr) {
    std::vector<std::uint8_t> bits;
    for (const std::uint32_t bgr : {leftBgr, rightBgr}) {
        bits.push_back(static_cast<std::uint8_t>(bgr));
        bits.push_back(static_cast<std::uint8_t>(bgr >> 8));
        bits.push_back(static_cast<std::uint8_t>(bgr >> 16));
    }
    bits.resize(8, 0);
    return {dibHeader(2, 1, 24, 0), bits};
}

// The remaining blits: TransparentBlt leaves the key colour out, MaskBlt copies where the mask
// holds 1 and keeps the destination where it holds 0, PlgBlt maps onto a parallelogram (here
// the picture mirrored left to right).
TEST(Bitmaps, TransparentMaskAndParallelogramBlitsAreDrawn) {
    constexpr std::uint32_t kRedBgr = 0xFF0000;
    constexpr std::uint32_t kGreenBgr = 0x00FF00;
    const Bytes sourceTransform = Bytes().f32(1).f32(0).f32(0).f32(1).f32(0).f32(0);
    const auto fixed = [&](Bytes record) {
        append(record, sourceTransform);
        return record.u32(0xFFFFFF).u32(0);  // background colour, colour usage
    };
    const AttachedBitmap redGreen = twoPixels(kRedBgr, kGreenBgr);

    Bytes transparentRecord = fixed(bounds().longs({0, 0, 100, 100}).u32(kGreen).longs({0, 0}));
    append(transparentRecord, placement(108, redGreen).longs({2, 1}));
    attach(transparentRecord, redGreen);

    Bytes mask = Bytes().u32(40).i32(2).i32(1).u16(1).u16(1).longs({0, 0, 0, 0, 0, 0});
    mask.u32(0).u32(0xFFFFFF);
    const AttachedBitmap maskBitmap{mask, {0x80, 0, 0, 0}};
    const AttachedBitmap redRed = twoPixels(kRedBgr, kRedBgr);
    const auto redRedSize = static_cast<std::uint32_t>(redRed.info.size() + redRed.bits.size());
    // MaskBlt does not stretch: a world transform makes its 2 x 1 destination the whole picture.
    Bytes maskRecord = fixed(bounds().longs({0, 0, 2, 1}).u32(0xAACC0020).longs({0, 0}));
    append(maskRecord, placement(128, redRed).longs({0, 0}).u32(0));
    append(maskRecord, placement(128 + redRedSize, maskBitmap));
    attach(attach(maskRecord, redRed), maskBitmap);

    Bytes parallelogram = fixed(bounds().longs({100, 0, 0, 0, 100, 100}).longs({0, 0, 2, 1}));
    append(parallelogram, placement(140, redGreen).longs({0, 0}).u32(0).longs({0, 0, 0, 0}));
    attach(parallelogram, redGreen);

    struct Blit {
        const char* name;
        std::uint32_t type;
        const Bytes& record;
        QColor left;
        QColor right;
    };
    for (const Blit& blit : {Blit{"TransparentBlt", 116, transparentRecord, Qt::red, Qt::white},
                             Blit{"MaskBlt", 78, maskRecord, Qt::red, Qt::white},
                             Blit{"PlgBlt", 79, parallelogram, Qt::green, Qt::red}}) {
        SCOPED_TRACE(blit.name);
        QImage image(100, 100, QImage::Format_RGB32);
        EmfBuilder emf(100, 100);
        if (blit.type == 78) {
            emf.record(35, Bytes().f32(50).f32(0).f32(0).f32(100).f32(0).f32(0));
        }
        const platform::PlayReport report =
            playInto(emf.record(blit.type, blit.record).finish(), image);
        EXPECT_TRUE(report.skipped.empty());
        EXPECT_EQ(image.pixelColor(10, 50), blit.left);
        EXPECT_EQ(image.pixelColor(90, 50), blit.right);
    }
}

// 10,000 full-picture ellipses drawn with a wide pen would take seconds: drawing stops once the
// work passes its budget (256 such records at this size), keeps what was drawn, and says so.
TEST(WorkBudget, FullPictureEllipsesStopWithinBudgetKeepingWhatWasDrawn) {
    EmfBuilder emf(100, 100);
    emf.record(38, Bytes().u32(1).u32(0).i32(40).i32(0).u32(kRed)).select(1).select(0x80000005);
    constexpr int kEllipses = 10000;
    for (int i = 0; i < kEllipses; ++i) {
        emf.record(42, Bytes().longs({-20, -20, 120, 120}));
    }
    emf.solidBrush(2, kGreen).select(2).rectangle(0, 0, 100, 100);
    const auto metafile = platform::Metafile::load(emf.finish());
    QImage image(512, 512, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const platform::PlayReport report = metafile->play(painter, QRectF(image.rect()));
    EXPECT_TRUE(report.overBudget);
    EXPECT_NE(report.stopped.find("budget"), std::string::npos);
    EXPECT_GT(report.records, 200u);
    EXPECT_LT(report.records, 300u);
    EXPECT_EQ(platform::Picture(metafile).draw(painter, image.rect()),
              "drawn in part: " + report.stopped);
    painter.end();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));      // on the ring the pen draws
    EXPECT_EQ(image.pixelColor(256, 256), QColor(Qt::white));  // the last rectangle is not drawn
}

// A frame above and left of the origin maps onto the target like any other: drawn in device
// units, through an anisotropic window whose viewport lies on that frame, and through one whose
// y axis points up from the frame's bottom edge, as drawings in y-up coordinates are written.
TEST(EmfPlayback, FrameAtNegativeCoordinatesIsDrawn) {
    EmfBuilder device(100, 100);
    device.origin(-300, -200).solidBrush(1, kRed).select(1).select(0x80000008);
    device.rectangle(-300, -200, -250, -100);
    EmfBuilder window(100, 100);
    window.origin(-300, -200).solidBrush(1, kRed).select(1).select(0x80000008);
    window.record(17, Bytes().u32(8))
        .record(9, Bytes().longs({1000, 1000}))
        .record(11, Bytes().longs({100, 100}))
        .record(12, Bytes().longs({-300, -200}))
        .rectangle(0, 0, 500, 1000);
    EmfBuilder upward(100, 100);
    upward.origin(-300, -200).solidBrush(1, kRed).select(1).select(0x80000008);
    upward.record(17, Bytes().u32(8))
        .record(9, Bytes().longs({1000, 1000}))
        .record(11, Bytes().longs({100, -100}))
        .record(12, Bytes().longs({-300, -100}))
        .rectangle(0, 0, 500, 1000);
    for (EmfBuilder* emf : {&device, &window, &upward}) {
        const QImage image = play(emf->finish());
        EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(75, 50), QColor(Qt::white));
    }
}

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

TEST(WmfPlayback, DamagedRecordIsSkippedAndBrokenFrameEndsDrawing) {
    WmfBuilder wmf(100, 100, 96);
    wmf.solidBrush(kRed).select(0).rectangle(0, 0, 50, 50);
    wmf.record(0x0324,
               Bytes().u16(30000).words({1, 1, 2, 2}));  // more points than the record holds
    wmf.solidBrush(kBlue).select(1).rectangle(50, 0, 100, 50);
    wmf.record(0x0419, Bytes().u32(0).words({5, 5}));  // a flood fill, not drawn
    wmf.solidBrush(kGreen).select(2).rectangle(0, 50, 50, 100);
    // A record of two words: shorter than its own header.
    wmf.record(0x041B, Bytes()).record(0x041B, Bytes().words({100, 100, 50, 50}));
    std::vector<std::uint8_t> data = wmf.finish();
    const std::size_t broken = data.size() - 6 - 14 - 6;
    data[broken] = 2;
    QImage image(100, 100, QImage::Format_RGB32);
    const platform::PlayReport report = playInto(data, image);
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(75, 25), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(25, 75), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(75, 75), QColor(Qt::white));
    EXPECT_EQ(report.skipped,
              (std::map<std::string, std::size_t>{{"FloodFill: kind not drawn", 1},
                                                  {"Polygon: a field out of range", 1}}));
    EXPECT_NE(report.stopped.find("broken record frame"), std::string::npos) << report.stopped;
}

// A StretchDIB record drawing a 2 x 2 bitmap whose header and bits are given over the target.
Bytes stretchDib(const Bytes& info, std::size_t bitsSize) {
    Bytes record = Bytes().u32(0x00CC0020).u16(0).words({2, 2, 0, 0, 100, 100, 0, 0});
    for (std::uint8_t byte : info.data()) {
        record.u8(byte);
    }
    for (std::size_t i = 0; i < bitsSize; ++i) {
        record.u8(0x80);
    }
    return record;
}

// Red on the left half, the record under test, then blue on the right half with the brush
// created next, which the writer counted in slot `markerSlot`.
std::vector<std::uint8_t> wmfAround(const std::function<void(WmfBuilder&)>& middle,
                                    std::uint16_t markerSlot) {
    WmfBuilder wmf(100, 100, 96);
    wmf.solidBrush(kRed).select(0).rectangle(0, 0, 50, 100);
    middle(wmf);
    wmf.solidBrush(kBlue).select(markerSlot).rectangle(50, 0, 100, 100);
    return wmf.finish();
}

// As DamageCase, for a Windows metafile; a creation that fails leaves its slot empty, so the
// marker's brush lands in the slot after it.
struct WmfDamageCase {
    std::string name;
    std::function<void(WmfBuilder&)> record;
    std::string outcome;
    std::uint16_t markerSlot = 1;
};

std::vector<WmfDamageCase> wmfDamageCases() {
    return {
        {"record_shorter_than_its_header",
         [](WmfBuilder& w) {
             w.record(0x041B, Bytes().words({1, 1, 0, 0}), 2);
         },
         "stop"},
        {"record_running_past_the_end",
         [](WmfBuilder& w) {
             w.record(0x041B, Bytes().words({1, 1, 0, 0}), 0x100000);
         },
         "stop"},
        {"polygon_count_beyond_record",
         [](WmfBuilder& w) {
             w.record(0x0324, Bytes().u16(30000).words({1, 1, 2, 2}));
         },
         "Polygon: a field out of range"},
        {"polypolygon_counts_beyond_record",
         [](WmfBuilder& w) {
             w.record(0x0538, Bytes().u16(2).words({3000, 3000, 0, 0, 1, 1}));
         },
         "PolyPolygon: a field out of range"},
        {"text_longer_than_record",
         [](WmfBuilder& w) {
             w.record(0x0521, Bytes().u16(20000).words({1, 1}));
         },
         "TextOut: a field out of range"},
        {"ext_text_longer_than_record",
         [](WmfBuilder& w) {
             w.record(0x0A32, Bytes().words({10, 10}).u16(20000).u16(0));
         },
         "ExtTextOut: a field out of range"},
        {"bitmap_dimensions_overflowing",
         [](WmfBuilder& w) {
             w.record(0x0F43, stretchDib(dibHeader(0x7FFFFFFF, 0x7FFFFFFF, 32, 0), 16));
         },
         "StretchDIB: bitmap damaged or over the pixel caps"},
        {"png_bitmap_damaged",
         [](WmfBuilder& w) { w.record(0x0F43, stretchDib(compressedHeader(2, 2, 5, 16), 16)); },
         "StretchDIB: bitmap damaged or over the pixel caps"},
        {"cmyk_bitmap_not_read",
         [](WmfBuilder& w) {
             const Bytes header =
                 Bytes().u32(40).i32(2).i32(2).u16(1).u16(24).u32(11).longs({0, 0, 0, 0, 0});
             w.record(0x0F43, stretchDib(header, 16));
         },
         "StretchDIB: bitmap compression not read"},
        {"brush_record_too_short", [](WmfBuilder& w) { w.record(0x02FC, Bytes()); },
         "CreateBrushIndirect: a field out of range", 2},
        {"region_damaged",
         [](WmfBuilder& w) {
             w.record(0x06FF, Bytes().words({0, 6}));
         },
         "CreateRegion: region damaged", 2},
        {"window_extent_too_short", [](WmfBuilder& w) { w.record(0x020C, Bytes()); },
         "SetWindowExt: record too short"},
        {"save_depth_unbounded",
         [](WmfBuilder& w) {
             for (int i = 0; i < 1000; ++i) {
                 w.record(0x001E, Bytes());
             }
         },
         "SaveDC: saved states nested too deep"},
        {"flood_fill",
         [](WmfBuilder& w) {
             w.record(0x0419, Bytes().u32(0).words({5, 5}));
         },
         "FloodFill: kind not drawn"},
        {"device_dependent_bitmap",
         [](WmfBuilder& w) {
             w.record(0x0922, Bytes().u32(0x00CC0020).words({0, 0, 10, 10, 0, 0, 1, 1, 1, 1}));
         },
         "BitBlt: kind not drawn"},
        {"viewport_extent",
         [](WmfBuilder& w) {
             w.record(0x020E, Bytes().words({10, 10}));
         },
         "SetViewportExt: kind not read"},
        {"map_mode_not_anisotropic", [](WmfBuilder& w) { w.record(0x0103, Bytes().u16(1)); },
         "SetMapMode: map mode not read"},
        {"unknown_function", [](WmfBuilder& w) { w.record(0x0777, Bytes().u16(1)); },
         "function 0x0777: unknown kind"},
        {"unknown_function_without_parameters", [](WmfBuilder& w) { w.record(0x4321, Bytes()); },
         "function 0x4321: unknown kind"},
        // Records that harm nothing are played as a device plays them.
        {"select_of_slot_beyond_table", [](WmfBuilder& w) { w.select(5000); }, ""},
        {"map_mode_anisotropic", [](WmfBuilder& w) { w.record(0x0103, Bytes().u16(8)); }, ""},
        {"escape",
         [](WmfBuilder& w) {
             w.record(0x0626, Bytes().words({15, 4, 0, 0}));
         },
         ""},
    };
}

class WmfDamagedRecord : public testing::TestWithParam<WmfDamageCase> {};

TEST_P(WmfDamagedRecord, IsSkippedUnlessItsFrameIsBroken) {
    const WmfDamageCase& c = GetParam();
    QImage image(100, 100, QImage::Format_RGB32);
    const platform::PlayReport report = playInto(wmfAround(c.record, c.markerSlot), image);
    EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
    const bool stops = c.outcome == "stop";
    EXPECT_EQ(image.pixelColor(75, 50), stops ? QColor(Qt::white) : QColor(Qt::blue));
    EXPECT_EQ(!report.stopped.empty(), stops) << report.stopped;
    std::map<std::string, std::size_t> skipped;
    if (!stops && !c.outcome.empty()) {
        skipped[c.outcome] = c.name == "save_depth_unbounded" ? 1000 - 256 : 1;
    }
    EXPECT_EQ(report.skipped, skipped);
}

INSTANTIATE_TEST_SUITE_P(Cases, WmfDamagedRecord, testing::ValuesIn(wmfDamageCases()),
                         [](const auto& info) { return info.param.name; });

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
