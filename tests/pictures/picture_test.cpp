// JPEG decoding and the area-averaging stretch of raster pictures.
#include "platform/pictures/picture.h"
#include "platform/pictures/arriving_rows.h"
#include "platform/pictures/exif_orientation.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/three_quarter_rows.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

#include <jpeglib.h>

namespace {

// A raster picture of one colour.
platform::Picture SolidPicture(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    return platform::Picture(std::move(image));
}

std::vector<std::uint8_t> Fixture(const std::string& name) {
    const std::string bytes = ReadWholeFile(TestDataPath("expo/" + name));
    EXPECT_FALSE(bytes.empty()) << name;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

TEST(JpegDecoder, ColourAndGrey) {
    const platform::Picture colour = platform::DecodeJpeg(Fixture("colour.jpg"));
    ASSERT_TRUE(colour.isRaster());
    EXPECT_EQ(colour.width(), 40);
    EXPECT_EQ(colour.height(), 30);
    EXPECT_EQ(colour.raster().format(), QImage::Format_RGB888);
    // The fixture's corners: (0, 0, 90) at the top left, (234, 232, 90) at the bottom right.
    const QRgb topLeft = colour.raster().pixel(0, 0);
    const QRgb bottomRight = colour.raster().pixel(39, 29);
    EXPECT_NEAR(qRed(topLeft), 0, 6);
    EXPECT_NEAR(qBlue(topLeft), 90, 6);
    EXPECT_NEAR(qRed(bottomRight), 234, 6);
    EXPECT_NEAR(qGreen(bottomRight), 232, 6);

    const platform::Picture grey = platform::DecodeJpeg(Fixture("grey.jpg"));
    EXPECT_EQ(grey.raster().format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grey.width(), 16);
    EXPECT_EQ(grey.height(), 12);
    EXPECT_NEAR(qGray(grey.raster().pixel(15, 5)), 240, 6);
}

TEST(JpegDecoder, BadDataRaisesItsErrorText) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> data;
    } cases[] = {
        {"empty", {}},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"header cut off", Fixture("cut.jpg")},
        {"announces more than 2^28 pixels", Fixture("huge-header.jpg")},
        {"progressive, 555 bytes announcing 16384 x 16384", Fixture("progressive-huge.jpg")},
    };
    // "JPEG error #N: " and libjpeg-turbo's own text for it.
    const std::regex form("JPEG error #[0-9]+: [A-Za-z0-9].*");
    for (const auto& c : cases) {
        try {
            platform::DecodeJpeg(c.data);
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const platform::PictureError& error) {
            EXPECT_TRUE(std::regex_match(error.what(), form)) << c.name << ": " << error.what();
        }
    }
}

TEST(JpegDecoder, MemoryLimitNamesTheSize) {
    try {
        platform::DecodeJpeg(Fixture("progressive-huge.jpg"));
        ADD_FAILURE() << "decoded";
    } catch (const platform::PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("16384 x 16384 pixels needs more than"),
                  std::string::npos)
            << error.what();
    }
}

// A progressive JPEG of a `size` picture of grey or colour noise, written with `script` (the usual
// one when empty); colour pictures store their first component at `lumaSampling` times the
// resolution of the other two both ways.
std::vector<std::uint8_t> ProgressiveJpeg(QSize size, bool colour,
                                          const std::vector<jpeg_scan_info>& script = {},
                                          int lumaSampling = 2) {
    const int channels = colour ? 3 : 1;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size.width() * channels));
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = static_cast<JDIMENSION>(size.width());
    cinfo.image_height = static_cast<JDIMENSION>(size.height());
    cinfo.input_components = channels;
    cinfo.in_color_space = colour ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    if (colour) {
        cinfo.comp_info[0].h_samp_factor = lumaSampling;
        cinfo.comp_info[0].v_samp_factor = lumaSampling;
    }
    jpeg_simple_progression(&cinfo);
    if (!script.empty()) {
        cinfo.scan_info = script.data();
        cinfo.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::srand(11);
    while (cinfo.next_scanline < cinfo.image_height) {
        std::generate(row.begin(), row.end(), [] { return std::rand() & 0xFF; });
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> bytes(buffer, buffer + length);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return bytes;
}

// The DC scan of one component, then its coefficients 1 to 63 one at a time, each in a first scan
// and a refining one: 127 scans.
void AddScansOfEachCoefficient(std::vector<jpeg_scan_info>& script, int component) {
    script.push_back({1, {component}, 0, 0, 0, 0});
    for (int k = 1; k <= 63; ++k) {
        script.push_back({1, {component}, k, k, 0, 1});
        script.push_back({1, {component}, k, k, 1, 0});
    }
}

// The file with the size in its frame header changed: scans written for a small picture then
// claim a large one, as a crafted file would.
std::vector<std::uint8_t> ClaimingSize(std::vector<std::uint8_t> jpeg, QSize size) {
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC2) {
            jpeg[i + 5] = static_cast<std::uint8_t>(size.height() >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(size.height());
            jpeg[i + 7] = static_cast<std::uint8_t>(size.width() >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(size.width());
            return jpeg;
        }
    }
    ADD_FAILURE() << "no progressive frame header";
    return jpeg;
}

std::string DecodeFailure(const std::vector<std::uint8_t>& jpeg, QSize cover = {}) {
    try {
        platform::DecodeJpeg(jpeg, cover);
    } catch (const platform::PictureError& error) {
        return error.what();
    }
    return "decoded";
}

// Scans cost the decoder a walk over every block of their components each: a file of many scans
// is refused when it comes to the one that is too many, whether by their number or by how often
// they go over the picture; the usual scripts decode.
TEST(JpegDecoder, ScansBeyondTheLimitsAreRefused) {
    std::vector<jpeg_scan_info> everyCoefficient;
    AddScansOfEachCoefficient(everyCoefficient, 0);
    // Colour whose first component has sixteen times the blocks of each other one: scans of
    // the small components cost little each, so their number is what stops them.
    std::vector<jpeg_scan_info> manySmallScans = {{1, {0}, 0, 0, 0, 0}, {1, {2}, 0, 0, 0, 0}};
    AddScansOfEachCoefficient(manySmallScans, 1);
    const struct {
        const char* name;
        std::vector<std::uint8_t> jpeg;
        const char* failure;
    } cases[] = {
        {"grey, usual script", ProgressiveJpeg({64, 48}, false), nullptr},
        {"colour, usual script", ProgressiveJpeg({64, 48}, true), nullptr},
        {"grey, 127 scans over the whole picture",
         ProgressiveJpeg({64, 48}, false, everyCoefficient),
         "JPEG error #1001: a picture whose 17 scans go over its 64 x 48 pixels more than 16 "
         "times"},
        {"colour, 129 scans of a small component",
         ProgressiveJpeg({64, 64}, true, manySmallScans, 4),
         "JPEG error #1000: a picture of more than 100 scans"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeFailure(c.jpeg), c.failure ? c.failure : "decoded") << c.name;
    }
}

// The decoder may use memory in proportion to the size the picture is drawn at, between a floor
// that ordinary photos fit and a ceiling; a progressive picture whose coefficients need more is
// refused before they are allocated, with the sizes in the text.
TEST(JpegDecoder, MemoryFollowsTheSizeDrawn) {
    const struct {
        QSize cover;
        std::size_t megabytes;
    } cases[] = {
        {{}, 512}, {{300, 200}, 256}, {{1366, 768}, 256}, {{1920, 1080}, 379}, {{3840, 2160}, 512},
    };
    for (const auto& c : cases) {
        const platform::JpegLimits limits = platform::JpegLimitsFor(c.cover);
        EXPECT_EQ(limits.memory >> 20, c.megabytes) << c.cover.width();
        EXPECT_EQ(limits.scans, 100);
        EXPECT_EQ(limits.passes, 16);
    }
    // 14000 x 14000 grey: 374 MiB of coefficients.
    const std::vector<std::uint8_t> large =
        ClaimingSize(ProgressiveJpeg({16, 16}, false), {14000, 14000});
    const std::string refused = DecodeFailure(large, {300, 200});
    EXPECT_NE(refused.find("a picture of 14000 x 14000 pixels needs more than the 256 MB a "
                           "picture may use when drawn at 300 x 200"),
              std::string::npos)
        << refused;
}

// An Exif APP1 block holding one Orientation entry, written as a camera would.
std::vector<std::uint8_t> ExifBlock(std::uint32_t orientation, bool bigEndian,
                                    std::uint32_t directory = 8, std::uint16_t count = 1,
                                    std::uint16_t type = 3) {
    std::vector<std::uint8_t> block = {'E', 'x', 'i', 'f', 0, 0};
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            block.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    block.push_back(bigEndian ? 'M' : 'I');
    block.push_back(bigEndian ? 'M' : 'I');
    put(42, 2);
    put(directory, 4);
    put(count, 2);
    put(0x0112, 2);
    put(type, 2);
    put(1, 4);
    put(orientation, 2);
    put(0, 2);
    put(0, 4);  // no further directory
    return block;
}

// The JPEG fixture with the block as an APP1 marker right after its start marker.
std::vector<std::uint8_t> WithApp1(const std::vector<std::uint8_t>& jpeg,
                                   const std::vector<std::uint8_t>& block) {
    const std::size_t length = block.size() + 2;
    std::vector<std::uint8_t> result = {jpeg[0],
                                        jpeg[1],
                                        0xFF,
                                        0xE1,
                                        static_cast<std::uint8_t>(length >> 8),
                                        static_cast<std::uint8_t>(length & 0xFF)};
    result.insert(result.end(), block.begin(), block.end());
    result.insert(result.end(), jpeg.begin() + 2, jpeg.end());
    return result;
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(ExifOrientation, ReadsTheTagAndDistrustsEveryNumber) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> block;
        int expected;
    } cases[] = {
        {"little-endian 6", ExifBlock(6, false), 6},
        {"big-endian 8", ExifBlock(8, true), 8},
        {"directory beyond the end", ExifBlock(6, false, 4000), 1},
        {"directory offset near 2^32", ExifBlock(6, true, 0xFFFFFFF0u), 1},
        {"65535 entries announced", ExifBlock(3, false, 8, 0xFFFF), 3},
        {"value out of range", ExifBlock(9, false), 1},
        {"not a SHORT", ExifBlock(6, false, 8, 1, 4), 1},
        {"cut inside the entry", Cut(ExifBlock(6, false), 22), 1},
        {"no Exif signature", {'J', 'F', 'I', 'F', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0}, 1},
        {"empty", {}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ExifOrientation(c.block), c.expected) << c.name;
    }
}

// Where the stored picture's dark top-left corner and its red top-right corner are shown.
TEST(JpegDecoder, ExifOrientationIsDrawnUpright) {
    const std::vector<std::uint8_t> colour = Fixture("colour.jpg");  // 40 x 30
    const struct {
        int orientation;
        QSize size;
        QPoint dark;
        QPoint red;
    } cases[] = {
        {1, {40, 30}, {0, 0}, {39, 0}},   {2, {40, 30}, {39, 0}, {0, 0}},
        {3, {40, 30}, {39, 29}, {0, 29}}, {4, {40, 30}, {0, 29}, {39, 29}},
        {5, {30, 40}, {0, 0}, {0, 39}},   {6, {30, 40}, {29, 0}, {29, 39}},
        {7, {30, 40}, {29, 39}, {29, 0}}, {8, {30, 40}, {0, 39}, {0, 0}},
    };
    for (const auto& c : cases) {
        for (const bool bigEndian : {false, true}) {
            const platform::Picture picture =
                platform::DecodeJpeg(WithApp1(colour, ExifBlock(c.orientation, bigEndian)));
            ASSERT_EQ(picture.raster().size(), c.size) << c.orientation;
            const QRgb dark = picture.raster().pixel(c.dark);
            const QRgb red = picture.raster().pixel(c.red);
            EXPECT_LT(qRed(dark), 20) << c.orientation;
            EXPECT_LT(qGreen(dark), 20) << c.orientation;
            EXPECT_GT(qRed(red), 200) << c.orientation;
            EXPECT_LT(qGreen(red), 20) << c.orientation;
        }
    }
}

// A cover size picks the smallest of the decoder's scales n/8 whose upright bitmap is at least
// that large; the picture keeps its full size, by which it is placed.
TEST(JpegDecoder, ReducedScaleStillCoversTheSizeAskedFor) {
    const std::vector<std::uint8_t> colour = Fixture("colour.jpg");  // 40 x 30
    const std::vector<std::uint8_t> turned = WithApp1(colour, ExifBlock(6, false));
    const struct {
        const char* name;
        const std::vector<std::uint8_t>* data;
        QSize cover;
        QSize raster;
        QSize size;
    } cases[] = {
        {"no cover: full size", &colour, {}, {40, 30}, {40, 30}},
        {"an eighth is enough", &colour, {5, 4}, {5, 4}, {40, 30}},
        {"one column more needs two eighths", &colour, {6, 4}, {10, 8}, {40, 30}},
        {"the height decides", &colour, {5, 9}, {15, 12}, {40, 30}},
        {"exactly the full size", &colour, {40, 30}, {40, 30}, {40, 30}},
        {"never larger than the picture", &colour, {400, 300}, {40, 30}, {40, 30}},
        {"turned a quarter: the cover turns too", &turned, {4, 6}, {8, 10}, {30, 40}},
        // The scales without fast transforms come from a faster one shrunk to three quarters.
        {"six eighths: full size shrunk", &colour, {30, 22}, {30, 23}, {40, 30}},
        {"five eighths are decoded as six", &colour, {25, 18}, {30, 23}, {40, 30}},
        {"seven eighths: full size", &colour, {35, 26}, {40, 30}, {40, 30}},
    };
    for (const auto& c : cases) {
        const platform::Picture picture = platform::DecodeJpeg(*c.data, c.cover);
        EXPECT_EQ(picture.raster().size(), c.raster) << c.name;
        EXPECT_EQ(QSize(picture.width(), picture.height()), c.size) << c.name;
    }
}

// The exact area average of the source pixels under output pixel `index` along one axis of
// `length` source pixels: each output pixel spans four thirds of a source pixel, the last one
// only what is left of the source. Weights in thirds of a pixel.
std::vector<int> ThreeQuarterWeights(int length, int index) {
    std::vector<int> weights(static_cast<std::size_t>(length), 0);
    for (int source = 0; source < length; ++source) {
        const int from = std::max(4 * index, 3 * source);
        const int to = std::min(4 * index + 4, 3 * source + 3);
        weights[static_cast<std::size_t>(source)] = std::max(0, to - from);
    }
    return weights;
}

TEST(ThreeQuarterRows, EveryPixelIsTheRoundedAreaAverage) {
    std::srand(7);
    for (const int channels : {1, 3}) {
        for (int width = 1; width <= 9; ++width) {
            for (int height = 1; height <= 9; ++height) {
                const std::size_t rowBytes = static_cast<std::size_t>(width * channels);
                std::vector<std::uint8_t> source(rowBytes * static_cast<std::size_t>(height));
                for (std::uint8_t& value : source) {
                    value = static_cast<std::uint8_t>(std::rand() % 256);
                }
                const int shrunkWidth = platform::ThreeQuarterLength(width);
                const int shrunkHeight = platform::ThreeQuarterLength(height);
                std::vector<std::uint8_t> shrunk(static_cast<std::size_t>(shrunkWidth * channels) *
                                                 static_cast<std::size_t>(shrunkHeight));
                platform::ThreeQuarterRows shrinker(width, channels);
                for (int first = 0; first < height; first += 4) {
                    const std::uint8_t* rows[4];
                    std::uint8_t* out[3];
                    const int count = std::min(4, height - first);
                    for (int i = 0; i < count; ++i) {
                        rows[i] = source.data() + rowBytes * static_cast<std::size_t>(first + i);
                    }
                    for (int i = 0; i < platform::ThreeQuarterLength(count); ++i) {
                        out[i] = shrunk.data() + static_cast<std::size_t>(shrunkWidth * channels) *
                                                     static_cast<std::size_t>(first / 4 * 3 + i);
                    }
                    shrinker.Shrink(rows, count, out);
                }
                for (int y = 0; y < shrunkHeight; ++y) {
                    const std::vector<int> wy = ThreeQuarterWeights(height, y);
                    for (int x = 0; x < shrunkWidth; ++x) {
                        const std::vector<int> wx = ThreeQuarterWeights(width, x);
                        for (int c = 0; c < channels; ++c) {
                            long sum = 0;
                            long total = 0;
                            for (int sy = 0; sy < height; ++sy) {
                                for (int sx = 0; sx < width; ++sx) {
                                    const long w = wx[static_cast<std::size_t>(sx)] *
                                                   wy[static_cast<std::size_t>(sy)];
                                    sum += w * source[rowBytes * static_cast<std::size_t>(sy) +
                                                      static_cast<std::size_t>(sx * channels + c)];
                                    total += w;
                                }
                            }
                            const long expected = (2 * sum + total) / (2 * total);
                            ASSERT_EQ(shrunk[static_cast<std::size_t>(
                                          (y * shrunkWidth + x) * channels + c)],
                                      expected)
                                << width << "x" << height << " channels " << channels << " at " << x
                                << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// Draws a picture into a rectangle of an image of one colour.
QImage Drawn(const platform::Picture& picture, QSize canvas, QRect target) {
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    picture.draw(painter, target);
    return image;
}

// Drawing a picture whose rows are still being decoded gives exactly what drawing it decoded at
// once gives, at the scales that shrink the rows as they arrive too; a picture dropped before its
// decoder is done stops the decoder.
TEST(JpegDecoder, DrawingWhileDecodingGivesWhatDecodingFirstGives) {
    const std::string path = TestDataPath("expo/detail.jpg");
    const std::vector<std::uint8_t> bytes = Fixture("detail.jpg");
    const struct {
        QSize cover;
        QSize canvas;
        QRect target;
    } cases[] = {
        {{}, {200, 150}, {0, 0, 200, 150}},
        {{240, 170}, {230, 160}, {-5, -5, 240, 170}},  // six eighths: full rows shrunk
        {{110, 80}, {100, 70}, {-5, -5, 110, 80}},     // three eighths: half rows shrunk
        {{}, {700, 500}, {20, 10, 640, 480}},          // enlarged
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 5; ++round) {
            const platform::Picture atOnce = platform::DecodeJpeg(bytes, c.cover);
            const platform::Picture arriving =
                platform::DecodeJpegWhileDrawing(std::fopen(path.c_str(), "rb"), c.cover);
            ASSERT_EQ(Drawn(arriving, c.canvas, c.target), Drawn(atOnce, c.canvas, c.target))
                << c.cover.width() << " round " << round;
            EXPECT_NO_THROW(arriving.awaitDecoding());
            EXPECT_EQ(arriving.raster(), atOnce.raster());
            EXPECT_EQ(QSize(arriving.width(), arriving.height()), QSize(320, 240));
            platform::DecodeJpegWhileDrawing(std::fopen(path.c_str(), "rb"), c.cover);
        }
    }
}

TEST(ArrivingRows, ReadersWaitForTheirRowsAndLearnOfTheDecodersFailure) {
    platform::ArrivingRows rows;
    rows.Publish(10);
    rows.WaitFor(10);
    std::atomic<bool> second = false;
    std::jthread decoder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        second = true;
        rows.Publish(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        rows.Finish("JPEG error #1: broken");
    });
    rows.WaitFor(15);
    EXPECT_TRUE(second);
    try {
        rows.WaitFor(21);
        ADD_FAILURE() << "rows that never came were given";
    } catch (const platform::PictureError& error) {
        EXPECT_STREQ(error.what(), "JPEG error #1: broken");
    }
    EXPECT_NO_THROW(rows.WaitFor(20));
    EXPECT_THROW(rows.WaitForAll(), platform::PictureError);

    platform::ArrivingRows complete;
    complete.Finish("");
    EXPECT_NO_THROW(complete.WaitForAll());
}

TEST(AreaStretch, OneColourStaysExactlyThatColour) {
    const QColor colour(37, 201, 118);
    const platform::Picture picture = SolidPicture(97, 61, colour);
    for (const QSize size :
         {QSize(1, 1), QSize(30, 20), QSize(97, 61), QSize(300, 7), QSize(13, 250)}) {
        const QImage image = Drawn(picture, size, QRect(QPoint(0, 0), size));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                ASSERT_EQ(image.pixel(x, y), colour.rgb()) << size.width() << "x" << size.height();
            }
        }
    }
}

TEST(AreaStretch, ShrinkingAveragesByArea) {
    QImage checker(4, 4, QImage::Format_RGB888);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    const QImage one = Drawn(platform::Picture(checker), QSize(1, 1), QRect(0, 0, 1, 1));
    EXPECT_NEAR(qRed(one.pixel(0, 0)), 128, 1);
    // Three source columns onto two: the middle one is shared half and half.
    QImage stripes(3, 1, QImage::Format_RGB888);
    stripes.setPixel(0, 0, qRgb(0, 0, 0));
    stripes.setPixel(1, 0, qRgb(90, 90, 90));
    stripes.setPixel(2, 0, qRgb(240, 240, 240));
    const QImage two = Drawn(platform::Picture(stripes), QSize(2, 1), QRect(0, 0, 2, 1));
    EXPECT_NEAR(qRed(two.pixel(0, 0)), 30, 1);
    EXPECT_NEAR(qRed(two.pixel(1, 0)), 190, 1);
}

// Enlarging interpolates between the centres of neighbouring source pixels and keeps the edge
// pixels beyond the outer centres; a row ramp of 0 and 255 stretched to four rows and five columns.
TEST(AreaStretch, EnlargingInterpolatesBetweenNeighbours) {
    QImage grey(2, 2, QImage::Format_Grayscale8);
    QImage colour(2, 2, QImage::Format_RGB888);
    for (int x = 0; x < 2; ++x) {
        grey.scanLine(0)[x] = 0;
        grey.scanLine(1)[x] = 255;
        colour.setPixel(x, 0, qRgb(0, 255, 40));
        colour.setPixel(x, 1, qRgb(255, 0, 40));
    }
    // Row centres at -0.25, 0.25, 0.75 and 1.25 source rows: 0, a quarter, three quarters, 255.
    const int expected[] = {0, 64, 191, 255};
    const QImage fromGrey = Drawn(platform::Picture(grey), QSize(5, 4), QRect(0, 0, 5, 4));
    const QImage fromColour = Drawn(platform::Picture(colour), QSize(5, 4), QRect(0, 0, 5, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const int v = expected[y];
            EXPECT_EQ(fromGrey.pixel(x, y), qRgb(v, v, v)) << x << "," << y;
            EXPECT_EQ(fromColour.pixel(x, y), qRgb(v, 255 - v, 40)) << x << "," << y;
        }
    }
}

// The exact area average of the source pixels under target pixel (x, y), channel `c`.
double AreaAverage(const QImage& source, QSize target, int x, int y, int c) {
    const double sx = static_cast<double>(source.width()) / target.width();
    const double sy = static_cast<double>(source.height()) / target.height();
    double sum = 0;
    for (int j = 0; j < source.height(); ++j) {
        const double hy = std::min((y + 1) * sy, j + 1.0) - std::max(y * sy, double(j));
        for (int i = 0; hy > 0 && i < source.width(); ++i) {
            const double hx = std::min((x + 1) * sx, i + 1.0) - std::max(x * sx, double(i));
            if (hx > 0) {
                const QRgb p = source.pixel(i, j);
                sum += hx * hy * (c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p));
            }
        }
    }
    return sum / (sx * sy);
}

// Every pixel of a shrunk picture is the average of the source area under it, whatever the number
// of source pixels a target pixel spans (one to a dozen) and wherever the drawn rectangle is cut
// by the canvas's edges.
TEST(AreaStretch, ShrinkingMatchesTheAreaAverageEverywhere) {
    QImage source(37, 23, QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            source.setPixel(
                x, y, qRgb((x * 41 + y * 7) % 256, (x * x + y * 13) % 256, ((x ^ y) * 29) % 256));
        }
    }
    const platform::Picture picture(source);
    const struct {
        QSize size;
        QPoint at;
    } cases[] = {{{36, 22}, {0, 0}},   {{25, 17}, {0, 0}},   {{12, 9}, {-5, -2}},
                 {{9, 23}, {0, 0}},    {{5, 4}, {-1, 0}},    {{3, 2}, {0, 0}},
                 {{37, 5}, {-20, -1}}, {{30, 20}, {-17, -9}}};
    for (const auto& c : cases) {
        const QSize canvas(std::min(c.size.width(), 14), c.size.height());
        const QImage image = Drawn(picture, canvas, QRect(c.at, c.size));
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QPoint inside = QPoint(x, y) - c.at;
                if (inside.x() >= c.size.width() || inside.y() >= c.size.height()) {
                    continue;  // beyond the drawn rectangle
                }
                for (int channel = 0; channel < 3; ++channel) {
                    const QRgb p = image.pixel(x, y);
                    const int drawn = channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
                    ASSERT_NEAR(drawn, AreaAverage(source, c.size, inside.x(), inside.y(), channel),
                                1.5)
                        << c.size.width() << "x" << c.size.height() << " at " << x << "," << y;
                }
            }
        }
    }
}

// A very tall picture shrunk to a preview: each target row spans dozens of source rows, whose
// rounded weights must still add up without any of them turning to nothing or less (a lone
// bright row under a negative weight came out as a line of the wrong colour). Row weights of
// eight bits over some seventy rows keep within two steps of the exact average.
TEST(AreaStretch, ManySourceRowsPerTargetRowStayTheAreaAverage) {
    QImage source(1, 8000, QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        source.setPixel(0, y, qRgb(y % 7 == 0 ? 255 : 0, y % 11 == 0 ? 255 : 0, y % 5 ? 0 : 200));
    }
    const platform::Picture picture(source);
    for (const int height : {110, 123, 146, 200, 333}) {
        const QImage image = Drawn(picture, QSize(1, height), QRect(0, 0, 1, height));
        for (int y = 0; y < height; ++y) {
            for (int channel = 0; channel < 3; ++channel) {
                const QRgb p = image.pixel(0, y);
                const int drawn = channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
                ASSERT_NEAR(drawn, AreaAverage(source, QSize(1, height), 0, y, channel), 2.01)
                    << "row " << y << " of " << height;
            }
        }
    }
}

TEST(AreaStretch, GreyPicturesDrawAsGrey) {
    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(77);
    const QImage image = Drawn(platform::Picture(grey), QSize(5, 5), QRect(0, 0, 5, 5));
    EXPECT_EQ(image.pixel(2, 2), qRgb(77, 77, 77));
}

TEST(AreaStretch, PartlyOutsideDrawsTheVisiblePartUnchanged) {
    QImage image(50, 40, QImage::Format_RGB888);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            image.setPixel(x, y, qRgb(x * 5, y * 6, (x * y) % 256));
        }
    }
    const platform::Picture picture(image);
    const QImage whole = Drawn(picture, QSize(80, 60), QRect(0, 0, 80, 60));
    // The same stretch shifted so that its left and top parts fall outside the canvas.
    const QImage shifted = Drawn(picture, QSize(60, 45), QRect(-20, -15, 80, 60));
    EXPECT_EQ(shifted, whole.copy(20, 15, 60, 45));
}

}  // namespace
