// Run-length compressed bitmaps: runs, line ends, deltas, and data that lie about their size.
#include "platform/metafile/dib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::metafile::decodeDib;
using platform::metafile::DibResult;

// One decoding case: the header is built from bits and height, data holds the compressed bytes,
// and result and rows are what decodeDib must return for them.
struct RleCase {
    const char* name;
    int bits;  // 8 or 4
    int height;
    std::vector<std::uint8_t> data;
    DibResult result;
    std::vector<std::string> rows;  // top row first: R, G, B, or . where nothing was drawn
};

void PrintTo(const RleCase& c, std::ostream* out) {
    *out << c.name;
}

// Builds a 40-byte bitmap info header for an image 4 pixels wide, written little-endian, followed
// by a three-entry colour table.
std::vector<std::uint8_t> header(int bits, int height) {
    std::vector<std::uint8_t> info(40, 0);
    const auto put32 = [&](std::size_t at, std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            info[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        }
    };
    put32(0, 40);
    put32(4, 4);
    put32(8, height);
    info[12] = 1;
    info[14] = static_cast<std::uint8_t>(bits);
    // Compression 1 is 8-bit run-length coding and 2 is 4-bit, so the data is read in the coding
    // that bits names.
    put32(16, bits == 8 ? 1 : 2);
    // Three colours are used, matching the three table entries pushed below, so indices 0, 1 and 2
    // are red, green and blue.
    put32(32, 3);
    // Colour table (blue, green, red and a spare byte each): red, green, blue.
    for (const std::uint32_t bgr : {0xFF0000u, 0x00FF00u, 0x0000FFu}) {
        for (int i = 0; i < 4; ++i) {
            info.push_back(static_cast<std::uint8_t>(bgr >> (8 * i)));
        }
    }
    return info;
}

// In encoded_runs, 2,0 draws two red pixels and 2,1 two green, 0,0 ends the line, 4,2 draws four
// blue and 0,1 ends the bitmap. The height is positive, so lines fill from the bottom up and the
// rows read BBBB over RRGG. In the four-bit case each run alternates its byte's high and low
// nibble, so 4,0x01 gives RGRG.
std::vector<RleCase> cases() {
    return {
        {"encoded_runs",
         8,
         2,
         {2, 0, 2, 1, 0, 0, 4, 2, 0, 1},
         DibResult::Decoded,
         {"BBBB", "RRGG"}},
        {"absolute_run_padded_to_a_word",
         8,
         2,
         {0, 3, 1, 2, 1, 0, 1, 0, 0, 0, 4, 0, 0, 1},
         DibResult::Decoded,
         {"RRRR", "GBGR"}},
        {"delta_leaves_pixels_undrawn",
         8,
         2,
         {1, 0, 0, 2, 2, 1, 1, 1, 0, 1},
         DibResult::Decoded,
         {"...G", "R..."}},
        {"run_past_the_row_is_cut",
         8,
         2,
         {200, 1, 0, 0, 1, 2, 0, 1},
         DibResult::Decoded,
         {"B...", "GGGG"}},
        {"data_without_an_end", 8, 2, {4, 1}, DibResult::Decoded, {"....", "GGGG"}},
        {"lines_past_the_top_are_dropped",
         8,
         1,
         {4, 0, 0, 0, 4, 1, 0, 0, 4, 2, 0, 1},
         DibResult::Decoded,
         {"RRRR"}},
        {"four_bit_runs_alternate_nibbles",
         4,
         2,
         {4, 0x01, 0, 0, 0, 4, 0x21, 0x02, 0, 1},
         DibResult::Decoded,
         {"BGRB", "RGRG"}},
        {"top_down_is_damaged", 8, -2, {4, 0, 0, 1}, DibResult::Damaged, {}},
    };
}

// Pixels the decoder left untouched stay fully transparent and show as '.'; any colour outside the
// table shows as '?', which no case expects.
char colourName(QRgb pixel) {
    if (qAlpha(pixel) == 0) {
        return '.';
    }
    return pixel == qRgb(255, 0, 0)   ? 'R'
           : pixel == qRgb(0, 255, 0) ? 'G'
           : pixel == qRgb(0, 0, 255) ? 'B'
                                      : '?';
}

class RunLengthBitmap : public testing::TestWithParam<RleCase> {};

TEST_P(RunLengthBitmap, DecodesWhatTheRunsSay) {
    const RleCase& c = GetParam();
    std::uint64_t budget = 1000;
    const auto dib = decodeDib(header(c.bits, c.height), c.data, budget);
    // Asserted first, so a Damaged case ends here before any pixel is read.
    ASSERT_EQ(dib.result, c.result);
    std::vector<std::string> rows;
    for (int y = 0; y < dib.image.height(); ++y) {
        std::string row;
        for (int x = 0; x < dib.image.width(); ++x) {
            row += colourName(dib.image.pixel(x, y));
        }
        rows.push_back(row);
    }
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunLengthBitmap, testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
