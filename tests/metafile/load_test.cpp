// Which data load as a metafile, and the size in pixels at 96 dpi that they report.
#include "metafile_builder.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using metafile_test::EmfBuilder;
using metafile_test::WmfBuilder;

// One parameter of the suite: the data handed to the loader and, when `valid` is true, the
// expected width and height; for refused data those two are 0 and never read.
struct LoadCase {
    std::string name;
    std::vector<std::uint8_t> data;
    bool valid;
    int width;
    int height;
};

// Returns a copy with every bit of the byte at `at` inverted; at() throws if `at` lies past the
// end. Offset 20 of the placeable file is the low byte of its checksum, and offset 5 of the
// enhanced file is the second byte of the header's size field, so 108 becomes 0xFF6C.
std::vector<std::uint8_t> flipped(std::vector<std::uint8_t> data, std::size_t at) {
    data.at(at) ^= 0xFF;
    return data;
}

// Drops the 22 bytes that WmfBuilder::finish writes before the metafile header.
std::vector<std::uint8_t> withoutPlaceableHeader(std::vector<std::uint8_t> data) {
    data.erase(data.begin(), data.begin() + 22);
    return data;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> data, std::size_t size) {
    data.resize(size);
    return data;
}

// Expected sizes follow from the box and the units per inch: 1440 x 720 units at 1440 per inch are
// 1 x 0.5 inch, so 96 x 48 pixels, and the 1200 and 2540 cases come to the same size.
std::vector<LoadCase> loadCases() {
    const auto emf = EmfBuilder(100, 60).rectangle(0, 0, 10, 10).finish();
    const auto wmf = WmfBuilder(1440, 720, 1440).rectangle(0, 0, 10, 10).finish();
    return {
        {"enhanced", emf, true, 100, 60},
        {"placeable_1440_per_inch", wmf, true, 96, 48},
        {"placeable_1200_per_inch", WmfBuilder(1200, 600, 1200).finish(), true, 96, 48},
        {"placeable_2540_per_inch", WmfBuilder(2540, 1270, 2540).finish(), true, 96, 48},
        // The content decides: nothing in the data says which name the entry had.
        {"enhanced_without_end_record", EmfBuilder(30, 20).finish(false), true, 30, 20},
        {"placeable_checksum_wrong", flipped(wmf, 20), false, 0, 0},
        {"placeable_key_wrong", flipped(wmf, 0), false, 0, 0},
        {"windows_metafile_without_placeable_header", withoutPlaceableHeader(wmf), false, 0, 0},
        // The metafile header stops after its object count, before its last two fields.
        {"placeable_header_cut_short", cut(wmf, 39), false, 0, 0},
        {"placeable_zero_units_per_inch", WmfBuilder(100, 100, 0).finish(), false, 0, 0},
        // Exactly 100 bytes is not "over 100 bytes": not enhanced, and not placeable either.
        {"enhanced_cut_to_100_bytes", cut(emf, 100), false, 0, 0},
        {"enhanced_signature_wrong", flipped(emf, 41), false, 0, 0},
        {"enhanced_header_size_beyond_data", flipped(emf, 5), false, 0, 0},
        {"empty", {}, false, 0, 0},
        {"jpeg_start", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16}, false, 0, 0},
    };
}

class MetafileLoad : public testing::TestWithParam<LoadCase> {};

// A refused case passes only by throwing PictureError with this exact message. A normal return
// reaches FAIL, and an exception of another type escapes the catch and fails the test.
TEST_P(MetafileLoad, AcceptsOrRefusesByContent) {
    const LoadCase& c = GetParam();
    if (!c.valid) {
        try {
            platform::Metafile::load(c.data);
            FAIL() << "loaded";
        } catch (const platform::PictureError& error) {
            EXPECT_STREQ(error.what(), "Metafile is not valid");
        }
        return;
    }
    const auto metafile = platform::Metafile::load(c.data);
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(metafile->width(), c.width);
    EXPECT_EQ(metafile->height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, MetafileLoad, testing::ValuesIn(loadCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
