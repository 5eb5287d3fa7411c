/*
 * Table tests for the text helpers: splitting and joining on a separator, a path's base name and
 * folder, ASCII-only case changes and comparison, counts in words, capitalising and escaping
 * control bytes. Each case compares with an exact expected string. This pins down edge inputs such
 * as empty text, an embedded zero byte, non-ASCII UTF-8 bytes and trailing separators.
 */
#include "app/foundation/text_helpers.h"
#include "app/foundation/ascii_case.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<std::string>;

// The 6-byte case holds a zero byte after "b", and splitting ends there, so "|c" is never seen.
// "|" gives two empty parts and empty text gives one.
TEST(SplitText, KeepsEmptyPartsAndStopsAtZeroByte) {
    struct Case {
        std::string text;
        Parts expected;
    };
    const Case cases[] = {
        {"a||b", {"a", "", "b"}},
        {"|", {"", ""}},
        {"", {""}},
        {"01|1907|Title|Author", {"01", "1907", "Title", "Author"}},
        {std::string("a|b\0|c", 6), {"a", "b"}},
        {"no bar", {"no bar"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitText(c.text, '|'), c.expected) << "text: " << c.text;
    }
}

TEST(JoinTexts, PutsSeparatorOnlyBetweenItems) {
    EXPECT_EQ(JoinTexts({}, ", "), "");
    EXPECT_EQ(JoinTexts({"1907"}, ", "), "1907");
    // The empty last item still gets a separator before it, giving a trailing ", ".
    EXPECT_EQ(JoinTexts({"1907", "Author", ""}, ", "), "1907, Author, ");
}

// Backslash, slash and colon all end the folder part, a trailing separator is ignored, and only
// the last extension goes; ".hidden" is all extension and yields "".
TEST(BaseFileName, DropsFolderAndLastExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {"art\\01 - 1907 - Title - Author.jpg", "01 - 1907 - Title - Author"},
        {"art/01|1907|Title|Author.jpg", "01|1907|Title|Author"},
        {"folder\\name", "name"},
        {"x.tar.gz", "x.tar"},
        {"c:name.txt", "name"},
        {"art\\old.pack\\", "old"},
        {"art/old.pack/", "old"},
        {"", ""},
        {".hidden", ""},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(BaseFileName(path), expected) << "path: " << path;
    }
}

// The trailing slash is kept, and a path without any slash has no folder.
TEST(FolderOfPath, UpToTheLastSlash) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/.config/Quillmar/Tintwall.reg", "/home/u/.config/Quillmar/"},
        {"/", "/"},
        {"folder/", "folder/"},
        {"name", ""},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(FolderOfPath(path), expected) << "path: " << path;
    }
}

TEST(AsciiCase, OnlyAToZChange) {
    EXPECT_EQ(LowerAscii("Tintwall.DESKTOP \xC3\x89"), "tintwall.desktop \xC3\x89");
    EXPECT_TRUE(EqualIgnoringAsciiCase("Software\\QUILLMAR", "software\\Quillmar"));
    // É and é differ only beyond ASCII, so they stay unequal.
    EXPECT_FALSE(EqualIgnoringAsciiCase("\xC3\x89", "\xC3\xA9"));
    EXPECT_FALSE(EqualIgnoringAsciiCase("Pack", "Packs"));
}

TEST(CountInWords, WordsBelowAHundredDigitsAbove) {
    // Negative counts give empty text, 0 gives "none", and from 100 on the digits are written.
    const std::pair<int, std::string> cases[] = {
        {-1, ""},         {0, "none"},         {1, "one"},    {13, "thirteen"},    {19, "nineteen"},
        {20, "twenty"},   {35, "thirty five"}, {40, "forty"}, {99, "ninety nine"}, {100, "100"},
        {12345, "12345"},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(CountInWords(n), expected) << "n = " << n;
    }
}

TEST(CapitalizeFirst, ChangesOnlyAnAsciiLetterAtTheStart) {
    EXPECT_EQ(CapitalizeFirst("none"), "None");
    EXPECT_EQ(CapitalizeFirst("twenty one"), "Twenty one");
    EXPECT_EQ(CapitalizeFirst(""), "");
    // A leading UTF-8 byte or a digit is left as it is.
    EXPECT_EQ(CapitalizeFirst("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(CapitalizeFirst("7 packs"), "7 packs");
}

// Each control byte becomes \xNN: C0 bytes and DEL directly, and C1 controls as both bytes of
// their two-byte UTF-8 form. The no-break space and a lone lead byte at the end are kept.
TEST(EscapeControls, WritesC0DelAndC1ControlsAsHex) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain \\ text é", "plain \\ text é"},
        {"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
        {std::string("a\0b\tc\nd\x7f", 8), "a\\x00b\\x09c\\x0ad\\x7f"},
        {"csi \xc2\x9b"
         "2J, nbsp \xc2\xa0",
         "csi \\xc2\\x9b"
         "2J, nbsp \xc2\xa0"},
        {"lone \xc2", "lone \xc2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeControls(c.text), c.shown) << c.shown;
    }
}

}  // namespace
