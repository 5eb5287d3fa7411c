// Entry names: every caption, however awkward, reads back from its entry name exactly.
#include "packmaker/entry_name.h"
#include "packmaker/source_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using packmaker::Caption;

// Each row gives a raw caption, the caption MendCaption must turn it into, and the exact entry
// name EntryName must build from the mended caption for picture 7 of a count of 12.
struct NameCase {
    const char* what;
    Caption given;
    Caption mended;     // what the name must read back as
    const char* entry;  // picture 7 of 12, as a JPEG; nullptr: only its length is checked
};

// The rows show the mending rules: a " - " inside a part becomes an en dash so the real separators
// stay unique, a title that could be read as a year is wrapped in curly quotes unless a real year
// already precedes it, a year under 1000 is padded to four digits ("0800"), and 12345 is dropped
// to 0, which leaves the year out of the name entirely.
const NameCase kNameCases[] = {
    {"all parts",
     {1889, "Olive Trees", "A. Painter"},
     {1889, "Olive Trees", "A. Painter"},
     "07 - 1889 - Olive Trees - A. Painter.jpg"},
    {"title only", {0, "Dawn", ""}, {0, "Dawn", ""}, "07 - Dawn.jpg"},
    {"separator inside the title",
     {0, "Study - Blue", "X - Y"},
     {0, "Study – Blue", "X – Y"},
     "07 - Study – Blue - X – Y.jpg"},
    {"a run of separators", {0, "A - - B", ""}, {0, "A – – B", ""}, "07 - A – – B.jpg"},
    {"title ending in a hyphen", {0, "Wait -", "Me"}, {0, "Wait –", "Me"}, "07 - Wait – - Me.jpg"},
    {"bar, slashes and colons",
     {0, "a|b/c\\d: e", ""},
     {0, "a¦b⁄c⁄d∶ e", ""},
     "07 - a¦b⁄c⁄d∶ e.jpg"},
    {"title that reads as a year",
     {0, "1984", "G. O."},
     {0, "“1984”", "G. O."},
     "07 - “1984” - G. O..jpg"},
    {"hexadecimal title that reads as a year",
     {0, "$ABC", ""},
     {0, "“$ABC”", ""},
     "07 - “$ABC”.jpg"},
    {"four-digit title after a year",
     {1949, "1984", ""},
     {1949, "1984", ""},
     "07 - 1949 - 1984.jpg"},
    {"three-digit title", {0, "100", ""}, {0, "100", ""}, "07 - 100.jpg"},
    {"early year is padded", {800, "Book", ""}, {800, "Book", ""}, "07 - 0800 - Book.jpg"},
    {"year out of range is dropped", {12345, "Far", ""}, {0, "Far", ""}, "07 - Far.jpg"},
    {"empty title", {0, "  ", ""}, {0, "Untitled", ""}, "07 - Untitled.jpg"},
    {"control characters and blanks",
     {0, " Line\none\t", "\x01Me "},
     {0, "Line one", "Me"},
     "07 - Line one - Me.jpg"},
    {"invalid UTF-8", {0, "caf\xE9", ""}, {0, "caf\xEF\xBF\xBD", ""}, "07 - caf\xEF\xBF\xBD.jpg"},
    {"other scripts",
     {1831, "富嶽三十六景 – 神奈川沖浪裏", "葛飾北斎"},
     {1831, "富嶽三十六景 – 神奈川沖浪裏", "葛飾北斎"},
     "07 - 1831 - 富嶽三十六景 – 神奈川沖浪裏 - 葛飾北斎.jpg"},
    {"Greek and Cyrillic",
     {0, "Ἀκρόπολις", "Иван Шишкин"},
     {0, "Ἀκρόπολις", "Иван Шишкин"},
     "07 - Ἀκρόπολις - Иван Шишкин.jpg"},
    {"dots keep the extension apart",
     {0, "St. Ives", "Anon."},
     {0, "St. Ives", "Anon."},
     "07 - St. Ives - Anon..jpg"},
    {"long texts are cut", {2000, std::string(300, 'T'), std::string(300, 'A')}, {}, nullptr},
};

// The name is always built from the mended caption, so ReadsBackAs is checked against what the
// name really carries; for the 300-character row only the 255-byte bound and the trailing ellipsis
// are checked, since its cut point is not pinned.
TEST(EntryName, EveryCaptionReadsBackFromItsName) {
    for (const NameCase& test : kNameCases) {
        SCOPED_TRACE(test.what);
        const Caption mended = packmaker::MendCaption(test.given);
        // The count of 12 has two digits, so picture 7 is written "07".
        const std::string name = packmaker::EntryName(7, 12, mended, ".jpg");
        EXPECT_TRUE(packmaker::ReadsBackAs(name, 7, mended)) << name;
        if (test.entry == nullptr) {
            EXPECT_LE(name.size(), 255u);
            EXPECT_TRUE(mended.title.ends_with("…"));
            continue;
        }
        EXPECT_EQ(mended, test.mended);
        EXPECT_EQ(name, test.entry);
    }
}

// The number is zero-padded to the digit count of the total: 3 of 9 gives "03", 3 of 200 gives
// "003", and 999 of 999 needs no padding.
TEST(EntryName, NumbersArePaddedToTheCount) {
    const Caption caption = packmaker::MendCaption({0, "X", ""});
    EXPECT_EQ(packmaker::EntryName(3, 9, caption, ".emf"), "03 - X.emf");
    EXPECT_EQ(packmaker::EntryName(3, 200, caption, ".wmf"), "003 - X.wmf");
    EXPECT_TRUE(
        packmaker::ReadsBackAs(packmaker::EntryName(999, 999, caption, ".jpg"), 999, caption));
    // The number and caption match here, yet a ".png" name is still not accepted as reading back.
    EXPECT_FALSE(packmaker::ReadsBackAs("07 - X.png", 7, caption));
}

// Digit runs compare by value and letters compare without case, so "img2" sorts before "img10" and
// "A" before "b". "Img2" and "img02" have equal values and only the run's width differs, and
// std::sort is not stable, so the expected list shows that the comparator orders them itself, with
// the shorter run first.
TEST(NameOrder, DigitRunsCountAsNumbersAndCaseIsIgnored) {
    std::vector<std::string> names = {"img10.png", "Img2.png", "img1.png",
                                      "b.png",     "A.png",    "img02.png"};
    std::sort(names.begin(), names.end(), packmaker::NameOrderLess);
    EXPECT_EQ(names, (std::vector<std::string>{"A.png", "b.png", "img1.png", "Img2.png",
                                               "img02.png", "img10.png"}));
}

}  // namespace
