// Playing a 5,000-record drawing into 1920 x 1080, against decoding a 1920 x 1080 JPEG with
// libjpeg-turbo in the same run: the metafile must cost less. The drawing is the corpus's
// gradients picture, 5,365 records as an office suite writes them (mostly object records and
// thin gradient bands); a synthetic drawing of 5,000 records with large overlapping shapes and
// thick strokes is measured beside it as the heavy case.
#include "jpeg_encoder.h"
#include "platform/metafile/metafile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Builds a little-endian byte stream, with `record` appending one record as its type, its total
// byte size and its 32-bit values, and counting the records so far.
class Writer {
  public:
    void u16(std::uint16_t v) {
        bytes.push_back(v & 0xFF);
        bytes.push_back(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // The size counts the type and size words themselves: a record of four values is 8 + 4 * 4 =
    // 24 bytes.
    void record(std::uint32_t type, const std::vector<std::int32_t>& values) {
        u32(type);
        u32(static_cast<std::uint32_t>(8 + 4 * values.size()));
        for (std::int32_t v : values) {
            i32(v);
        }
        ++records;
    }
    std::vector<std::uint8_t> bytes;
    // Records written through `record` only; header words written with `u32` and `i32` do not
    // count.
    std::uint32_t records = 0;
};

// An art-like drawing of 1920 x 1080 pixels: pens and brushes changing, rectangles, ellipses,
// polygons, Béziers and lines, 5,000 records in all (header and end included).
std::vector<std::uint8_t> drawing() {
    Writer body;
    std::uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so every run builds the same drawing;
    // bits from 8 up are taken modulo `range`, which gives values from 0 to range - 1.
    const auto next = [&seed](int range) {
        seed = seed * 1103515245 + 12345;
        return static_cast<std::int32_t>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    // Each pass writes six records: brush, pen, two selections, one shape and a final record. The
    // loop runs only while all six still fit under 4,998, leaving room for the header and the end
    // record.
    while (body.records + 6 <= 4998) {
        const std::uint32_t color = static_cast<std::uint32_t>(next(0x1000000));
        body.record(39, {1, 0, static_cast<std::int32_t>(color), 0});  // brush
        // The pen colour is the brush colour's complement within 24 bits (0x123456 gives
        // 0xEDCBA9), and its third value runs from 1 to 6.
        body.record(38,
                    {2, 0, 1 + next(6), 0, static_cast<std::int32_t>(~color & 0xFFFFFF)});  // pen
        body.record(37, {1});
        body.record(37, {2});
        // Shapes start at x below 1800 and y below 1000 and reach at most a few hundred pixels
        // further, so most of each shape lies inside the 1920 x 1080 frame.
        const std::int32_t x = next(1800);
        const std::int32_t y = next(1000);
        switch (next(4)) {
            case 0:
                body.record(43, {x, y, x + 20 + next(200), y + 20 + next(200)});
                break;
            case 1:
                body.record(42, {x, y, x + 20 + next(200), y + 20 + next(200)});
                break;
            case 2:
                body.record(3, {0, 0, 0, 0, 5, x, y, x + next(150), y + next(60), x + next(100),
                                y + next(150), x - next(60), y + next(120), x - next(40), y + 30});
                break;
            default:
                body.record(2, {0, 0, 0, 0, 4, x, y, x + next(300), y - next(200), x + next(300),
                                y + next(300), x + next(400), y});
                break;
        }
        body.record(40, {1});
    }
    // Tops the body up with single records until it holds exactly 4,998, which with the header and
    // end record makes the 5,000 the benchmark names.
    while (body.records < 4998) {
        body.record(27, {0, 0});  // move-to, to make the count exact
    }
    Writer file;
    const std::uint32_t headerSize = 108;
    file.u32(1);
    file.u32(headerSize);
    for (std::int32_t v : {0, 0, 1919, 1079, 0, 0, 50800, 28575}) {
        file.i32(v);
    }
    file.u32(0x464D4520);
    file.u32(0x10000);
    // The total size counts the 108-byte header, the body and the 20-byte end record (8 bytes of
    // type and size plus three values).
    file.u32(static_cast<std::uint32_t>(headerSize + body.bytes.size() + 20));
    // The record count adds the header and the end record to the body's records.
    file.u32(body.records + 2);
    file.u16(4);
    file.u16(0);
    for (int i = 0; i < 3; ++i) {
        file.u32(0);
    }
    for (std::int32_t v : {1920, 1080, 508, 286}) {
        file.i32(v);
    }
    for (int i = 0; i < 5; ++i) {
        file.u32(0);
    }
    // The body follows the header directly, and the end record is written last, after it.
    file.bytes.insert(file.bytes.end(), body.bytes.begin(), body.bytes.end());
    file.record(14, {0, 0, 20});
    return file.bytes;
}

// A 1920 x 1080 photograph-like JPEG (smooth gradients with noise) at quality 90.
std::vector<std::uint8_t> photograph() {
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    std::uint32_t seed = 99;
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            // A second linear congruential generator; its top four bits give noise from 0 to 15
            // per pixel.
            seed = seed * 1664525 + 1013904223;
            const int noise = static_cast<int>(seed >> 28);
            // Each RGB888 pixel takes three bytes, so pixel x starts at byte 3 * x of its row.
            std::uint8_t* p = row + std::size_t{static_cast<std::size_t>(x)} * 3;
            p[0] = static_cast<std::uint8_t>(128 + 100 * std::sin(x / 150.0) + noise);
            p[1] = static_cast<std::uint8_t>(128 + 100 * std::cos(y / 90.0) + noise);
            p[2] = static_cast<std::uint8_t>((x + y) / 12 + noise);
        }
    }
    return EncodeJpeg(image);
}

void playInto1920x1080(benchmark::State& state, const std::vector<std::uint8_t>& data) {
    // The metafile is parsed once, outside the timed loop, so only playback is measured.
    const auto metafile = platform::Metafile::load(data);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        // Refilling with white each pass makes every pass draw over the same starting image.
        image.fill(Qt::white);
        QPainter painter(&image);
        metafile->play(painter, QRectF(0, 0, 1920, 1080));
        // The painter is ended before the pixels are read, so all drawing has reached the image.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PlayCorpusDrawing5365Records(benchmark::State& state) {
    // METAFILE_CORPUS names the folder the corpus lives in; without the file the benchmark reports
    // an error instead of a time.
    QFile file(QStringLiteral(METAFILE_CORPUS "/gradients.emf"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("corpus file missing");
        return;
    }
    const QByteArray bytes = file.readAll();
    playInto1920x1080(state, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}
BENCHMARK(BM_PlayCorpusDrawing5365Records)->Unit(benchmark::kMillisecond);

void BM_PlaySyntheticDrawing5000Records(benchmark::State& state) {
    playInto1920x1080(state, drawing());
}
BENCHMARK(BM_PlaySyntheticDrawing5000Records)->Unit(benchmark::kMillisecond);

// The decoder's most accurate settings, as the program decodes pack pictures.
void BM_DecodeJpeg1920x1080(benchmark::State& state) {
    // The JPEG is encoded once, outside the timed loop, so only decoding is timed.
    const std::vector<std::uint8_t> data = photograph();
    // One scanline of 1920 RGB pixels, reused for every row; each read overwrites the last.
    std::vector<std::uint8_t> row(1920 * 3);
    for (auto _ : state) {
        jpeg_decompress_struct decompress{};
        jpeg_error_mgr errors{};
        decompress.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&decompress);
        jpeg_mem_src(&decompress, data.data(), data.size());
        jpeg_read_header(&decompress, TRUE);
        // Set after `jpeg_read_header`, which fills in default decompression parameters that would
        // otherwise replace these.
        decompress.dct_method = JDCT_ISLOW;
        decompress.do_fancy_upsampling = TRUE;
        jpeg_start_decompress(&decompress);
        while (decompress.output_scanline < decompress.output_height) {
            JSAMPROW target = row.data();
            jpeg_read_scanlines(&decompress, &target, 1);
        }
        jpeg_finish_decompress(&decompress);
        jpeg_destroy_decompress(&decompress);
        benchmark::DoNotOptimize(row.data());
    }
}
BENCHMARK(BM_DecodeJpeg1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Drawing into images needs no display, whatever the environment names.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt is given only the program name, so that `benchmark::Initialize` alone sees and consumes
    // the benchmark's own flags.
    int qtArgc = 1;
    // The application object exists before any benchmark runs and lives until they all end.
    QGuiApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
