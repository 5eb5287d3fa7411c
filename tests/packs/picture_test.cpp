// Picture entries: the picture test, reading names, picture order, artist runs and captions.
#include "packs/pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the endings .jpg, .emf and .wmf count, in any letter case. A folder before the name is
// ignored and a dot in a folder name makes no extension; .jpeg, a bare jpg and a folder entry
// ending in / do not count.
TEST(PictureTest, ExtensionDecidesWhatIsAPicture) {
    const struct {
        const char* name;
        bool picture;
    } cases[] = {
        {"a.jpg", true},
        {"A.JPG", true},
        {"b.Emf", true},
        {"c.wmf", true},
        {"folder/d.jpg", true},
        {"x.y.z.jpg", true},
        {"e.jpeg", false},
        {"f.bmp", false},
        {"g.png", false},
        {"jpg", false},
        {"photos.2004/sunset", false},
        {"h.jpg.txt", false},
        {"folder/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPictureName(c.name), c.picture) << c.name;
    }
}

// One entry name and the fields expected from reading it; 0 means no number or no year, and an
// empty author means no author.
struct ReadingCase {
    const char* entryName;
    std::int32_t number;
    std::int32_t year;
    const char* title;
    const char* author;
};

// The extension is dropped and the rest is split at blank-hyphen-blank or a bar. A first field
// that is a nonzero number, decimal or with a $ or x prefix for hex, is the Number. A
// four-character number, first or after the Number, is the Year. The next two fields are title and
// author, and later fields are dropped. 0 is not taken as a number, and neither is 12 with a
// trailing blank, so they stay as titles. When no title is left, the title is the whole entry
// name.
TEST(PictureTest, WorkedReadingsOfEntryNames) {
    const ReadingCase cases[] = {
        {"07 - 1889 - Olive Trees - A. Painter.jpg", 7, 1889, "Olive Trees", "A. Painter"},
        {"1889 - Olive Trees.jpg", 0, 1889, "Olive Trees", ""},
        {"Olive Trees - A. Painter - study.wmf", 0, 0, "Olive Trees", "A. Painter"},
        {"12 - 7 - 3.emf", 12, 0, "7", "3"},
        {"0 - Olive Trees.jpg", 0, 0, "0", "Olive Trees"},
        {"1234 - 12 - Olive Trees.jpg", 0, 1234, "12", "Olive Trees"},
        {"0012 - Olive Trees.jpg", 0, 12, "Olive Trees", ""},
        {"-5 - Olive Trees.jpg", -5, 0, "Olive Trees", ""},
        {"12 - 1889.JPG", 12, 1889, "12 - 1889.JPG", ""},
        {"Olive Trees-A. Painter.jpg", 0, 0, "Olive Trees-A. Painter", ""},
        // A folder changes nothing but EntryName.
        {"art/old/07 - 1889 - Olive Trees - A. Painter.jpg", 7, 1889, "Olive Trees", "A. Painter"},
        // A single four-character year leaves the title at the whole entry name.
        {"art/1889.jpg", 0, 1889, "art/1889.jpg", ""},
        // Blank, hyphen, blank, hyphen, blank gives one separator and then "- ".
        {"Dawn - - Painter.jpg", 0, 0, "Dawn", "- Painter"},
        // A bar already in the name also splits.
        {"Dawn|Painter.jpg", 0, 0, "Dawn", "Painter"},
        {"$1F - Dawn.jpg", 31, 0, "Dawn", ""},
        {"x10 - Dawn.jpg", 16, 0, "Dawn", ""},
        {"1000 - Dawn.jpg", 0, 1000, "Dawn", ""},
        {" 12 - Dawn.jpg", 12, 0, "Dawn", ""},
        {"12  - Dawn.jpg", 0, 0, "12 ", "Dawn"},
        {"No Extension", 0, 0, "No Extension", ""},
    };
    for (const ReadingCase& c : cases) {
        // Built straight from the entry name, and EntryName keeps it unchanged, folder and
        // extension included.
        const TPic picture(c.entryName);
        EXPECT_EQ(picture.EntryName, c.entryName);
        EXPECT_EQ(picture.Number, c.number) << c.entryName;
        EXPECT_EQ(picture.Year, c.year) << c.entryName;
        EXPECT_EQ(picture.Title, c.title) << c.entryName;
        EXPECT_EQ(picture.Author, c.author) << c.entryName;
    }
}

// A picture set field by field, bypassing the reading of entry names, with EntryName equal to the
// title.
TPic Pic(std::int32_t number, const char* author, std::int32_t year, const char* title) {
    TPic picture;
    picture.EntryName = title;
    picture.Title = title;
    picture.Author = author;
    picture.Number = number;
    picture.Year = year;
    return picture;
}

// Number, then Author, then Year, then Title, each compared only when the ones before are equal;
// strings compare byte by byte.
TEST(PictureTest, OrderComparesNumberAuthorYearTitle) {
    EXPECT_LT(Pic(1, "Z", 9999, "Z"), Pic(2, "A", 0, "A"));
    EXPECT_LT(Pic(-1, "", 0, ""), Pic(0, "", 0, ""));
    EXPECT_LT(Pic(0, "A", 2000, "Z"), Pic(0, "B", 1000, "A"));
    EXPECT_LT(Pic(0, "A", 1000, "Z"), Pic(0, "A", 2000, "A"));
    EXPECT_LT(Pic(0, "A", 1000, "Dawn"), Pic(0, "A", 1000, "Dawn at sea"));
    // Capitals before small letters, and bytes compare unsigned: UTF-8 letters come last.
    EXPECT_LT(Pic(0, "Zed", 0, ""), Pic(0, "abe", 0, ""));
    EXPECT_LT(Pic(0, "zed", 0, ""), Pic(0, "\xC3\xA9mile", 0, ""));
    // Equal pictures are not less than each other, which is what std::sort needs.
    EXPECT_FALSE(Pic(0, "A", 1, "T") < Pic(0, "A", 1, "T"));
}

// Title and Number together, so each check covers both the order and any renumbering.
std::vector<std::string> Titles(const TPack& pack) {
    std::vector<std::string> titles;
    for (const TPic& picture : pack.Pictures) {
        titles.push_back(picture.Title + "/" + std::to_string(picture.Number));
    }
    return titles;
}

// With a pack author the order is author, year, title, and the numbers stay 0. Guest sorts before
// Pack Painter by its bytes.
TEST(SortPicturesTest, PackWithAuthorSortsByAuthorYearTitle) {
    TPack pack;
    pack.Author = "Pack Painter";
    pack.Pictures = {Pic(0, "Pack Painter", 1900, "Late"), Pic(0, "Guest", 1950, "Guest work"),
                     Pic(0, "Pack Painter", 1880, "Early"), Pic(0, "Pack Painter", 1880, "Aaa")};
    pack.SortPictures();
    EXPECT_EQ(Titles(pack),
              (std::vector<std::string>{"Guest work/0", "Aaa/0", "Early/0", "Late/0"}));
}

// Without a pack author each artist's pictures form a run. Runs are ordered by their earliest
// year, ties by artist name, and pictures within a run by year then title. Every number becomes
// the first year of its run.
TEST(SortPicturesTest, PackWithoutAuthorOrdersArtistsByTheirEarliestYear) {
    TPack pack;
    pack.Pictures = {Pic(0, "Carla", 1920, "C late"), Pic(0, "Bruno", 1850, "B only"),
                     Pic(0, "Anna", 1900, "A dated"), Pic(0, "Carla", 1890, "C early"),
                     Pic(0, "Anna", 0, "A undated"),  Pic(0, "Dora", 1850, "D only")};
    pack.SortPictures();
    // Anna's undated picture makes her run start at year 0 and come first; Bruno and Dora share
    // 1850 and go by name; every picture carries the year of its run's first picture.
    EXPECT_EQ(Titles(pack),
              (std::vector<std::string>{"A undated/0", "A dated/0", "B only/1850", "D only/1850",
                                        "C early/1890", "C late/1890"}));
}

TEST(SortPicturesTest, RenumberingReplacesLaterNumbersToo) {
    TPack pack;
    // Anna's 0 sorts before Bruno's 5, so the first number is 0 and renumbering starts. Bruno's
    // run year of 1800 then puts him first.
    pack.Pictures = {Pic(0, "Anna", 1900, "A"), Pic(5, "Bruno", 1800, "B")};
    pack.SortPictures();
    // Anna's unnumbered picture sorts first, so all numbers are replaced by run years.
    EXPECT_EQ(Titles(pack), (std::vector<std::string>{"B/1800", "A/1900"}));
}

TEST(SortPicturesTest, NoRenumberingWhenTheFirstNumberIsNotZero) {
    TPack numbered;
    // Sorted by number, B3 comes first, and since its 3 is not 0 the numbers stay.
    numbered.Pictures = {Pic(5, "Anna", 1900, "A5"), Pic(3, "Bruno", 1800, "B3")};
    numbered.SortPictures();
    EXPECT_EQ(Titles(numbered), (std::vector<std::string>{"B3/3", "A5/5"}));

    TPack negative;
    // -1 sorts before 0 and is not 0, so Anna keeps 0 even though her year of 1700 is earlier.
    negative.Pictures = {Pic(0, "Anna", 1700, "A"), Pic(-1, "Bruno", 1900, "B")};
    negative.SortPictures();
    EXPECT_EQ(Titles(negative), (std::vector<std::string>{"B/-1", "A/0"}));

    TPack empty;
    // With no pictures there is nothing to sort or renumber.
    empty.SortPictures();
    EXPECT_TRUE(empty.Pictures.empty());
}

// The title comes first, then the year and author in brackets, each left out when it is 0 or
// empty; a negative year is still shown.
TEST(CaptionTest, BuildsAndCutsAtWidth50) {
    const struct {
        TPic picture;
        const char* caption;
    } cases[] = {
        {Pic(0, "A. Painter", 1889, "Dawn"), "Dawn (1889, A. Painter)"},
        {Pic(0, "", 0, "Dawn"), "Dawn"},
        {Pic(0, "", 1889, "Dawn"), "Dawn (1889)"},
        {Pic(0, "A. Painter", 0, "Dawn"), "Dawn (A. Painter)"},
        {Pic(0, "", -44, "Dawn"), "Dawn (-44)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.picture.Caption(50), c.caption);
    }
    // Over the width, the cut keeps 50 minus five characters, 45, and adds three dots, 48 in all.
    EXPECT_EQ(Pic(0, "", 0, std::string(60, 'T').c_str()).Caption(50),
              std::string(45, 'T') + "...");
    // Exactly 50 characters fit and are kept whole.
    EXPECT_EQ(Pic(0, "", 0, std::string(50, 'T').c_str()).Caption(50), std::string(50, 'T'));
    // One character more than fits already gives the cut form, 45 plus three dots.
    EXPECT_EQ(Pic(0, "", 0, std::string(51, 'T').c_str()).Caption(50).size(), 48u);
    // The cut counts characters and never splits one: 60 e-acute letters keep 45 of them.
    std::string accented;
    for (int i = 0; i < 60; ++i) {
        accented += "\xC3\xA9";
    }
    std::string expected;
    for (int i = 0; i < 45; ++i) {
        expected += "\xC3\xA9";
    }
    EXPECT_EQ(Pic(0, "", 0, accented.c_str()).Caption(50), expected + "...");
    // 25 ASCII letters are 25 bytes and fit unchanged.
    EXPECT_EQ(Pic(0, "", 0, std::string(25, 'e').c_str()).Caption(50).size(), 25u);
}

}  // namespace
