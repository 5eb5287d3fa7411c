// Building pack records from archives: acceptance, fields, order and the stored current picture.
#include "pack_fixture.h"
#include "platform/system/registry_key.h"

#include <string>
#include <vector>

namespace {

using PackTest = PackFixture;

// Each fixture fails at a different step, and a record's Name stays empty unless the verdict is
// Pack. jpeg-only.zip shows that a .jpeg entry does not count as a picture.
TEST_F(PackTest, AcceptanceTestsRunInOrder) {
    const struct {
        const char* fixture;
        PackVerdict verdict;
    } cases[] = {
        {"good.zip", PackVerdict::Pack},
        {"not-a-zip.zip", PackVerdict::Unreadable},  // code 11: not a zip archive
        {"no-comment.zip", PackVerdict::NoComment},
        {"comment-only.zip", PackVerdict::NoEntries},
        {"no-pictures.zip", PackVerdict::NoPicture},
        {"jpeg-only.zip", PackVerdict::NoPicture},
        {"no-name.zip", PackVerdict::NoName},
        {"nul-comment.zip", PackVerdict::NoName},
    };
    for (const auto& c : cases) {
        PackReading reading;
        // The optional PackReading receives the verdict and the error number.
        const TPack pack(Fixture(c.fixture), &reading);
        EXPECT_EQ(reading.verdict, c.verdict) << c.fixture;
        EXPECT_EQ(pack.Name.empty(), c.verdict != PackVerdict::Pack) << c.fixture;
    }
    PackReading reading;
    // A file that does not exist is Unreadable too, with error 2 and a record with no name and no
    // pictures.
    const TPack missing(packFolder + "missing.zip", &reading);
    EXPECT_EQ(reading.verdict, PackVerdict::Unreadable);
    EXPECT_EQ(reading.error, 2u);
    EXPECT_TRUE(missing.Name.empty());
    EXPECT_TRUE(missing.Pictures.empty());
}

TEST_F(PackTest, ReadsDescriptionAndPicturesInOrder) {
    const std::string path = Install("good.zip", "good.zip");
    // Constructed without a PackReading, which the constructor does not need.
    const TPack pack(path);
    EXPECT_EQ(pack.FileName, path);
    EXPECT_EQ(pack.Name, "Good Pack");
    EXPECT_EQ(pack.Author, "B. Sketcher");
    EXPECT_EQ(pack.Icon, 3);
    EXPECT_EQ(pack.Label, "Test label");
    EXPECT_EQ(pack.PreviewPicture, 7);
    // No is 0 because nothing is stored yet for this file name.
    EXPECT_EQ(pack.No, 0);

    std::vector<std::string> seen;
    for (const TPic& picture : pack.Pictures) {
        seen.push_back(std::to_string(picture.Number) + "|" + picture.Title + "|" + picture.Author +
                       "|" + picture.EntryName);
    }
    // Pictures come sorted by number. Entries whose names give no author take the pack's author,
    // as Bare shows, and a folder stays in EntryName.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "2|Grey Morning|B. Sketcher|02 - 1890 - Grey Morning.jpg",
                        "3|Enhanced Inside|B. Sketcher|03 - Enhanced Inside.wmf",
                        "4|Placeable Inside|B. Sketcher|04 - Placeable Inside.emf",
                        "5|Bare|B. Sketcher|05 - Bare.wmf",
                        "7|Olive Trees|A. Painter|art/07 - 1889 - Olive Trees - A. Painter.JPG",
                    }));
}

TEST_F(PackTest, ReleaseStoresTheCurrentPictureForTheNextConstruction) {
    const std::string path = Install("good.zip", "Stored.zip");
    {
        TPack pack(path);
        EXPECT_EQ(pack.No, 0);
        pack.No = 4;
        TPack copy = pack;  // a deep copy; releasing it writes the same value again
        EXPECT_EQ(copy.Pictures.size(), pack.Pictures.size());
    }
    // Both releases have run by now, and the stored value is 4.
    EXPECT_EQ(StoredNo(path), 4);
    // A new record starts from the stored 4 instead of 0.
    EXPECT_EQ(TPack(path).No, 4);
    // The location depends on the file name alone, letter case included: the same name in
    // another folder finds it, the name in other letters has a key of its own.
    const std::string elsewhere = home.path() + "other/";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::copy_file(path, elsewhere + "Stored.zip");
    std::filesystem::copy_file(path, elsewhere + "STORED.ZIP");
    EXPECT_EQ(TPack(elsewhere + "Stored.zip").No, 4);
    EXPECT_EQ(TPack(elsewhere + "STORED.ZIP").No, 0);

    platform::RegistryKey key;
    // The key is the product key, then Packs, then the file name, and the value is named No.
    ASSERT_TRUE(key.openKeyReadOnly(Product.RegistryKey + "\\Packs\\Stored.zip"));
    EXPECT_EQ(key.readInteger("No"), 4);
}

TEST_F(PackTest, RejectedArchiveGetsNoKey) {
    const std::string path = Install("no-pictures.zip", "no-pictures.zip");
    { const TPack pack(path); }
    // The key path exists for any plain name, so it is the rejection alone that keeps anything
    // from being written.
    EXPECT_EQ(PackRegistryKeyPath(path).empty(), false);
    EXPECT_EQ(StoredNo(path), std::nullopt);
}

TEST_F(PackTest, StoredNumberIsNotClampedByTheRecord) {
    const std::string path = Install("good.zip", "good.zip");
    // The stored value is beyond the five pictures of good.zip, and the record takes it as it is.
    WriteStoredPictureNo(path, 99);
    const TPack pack(path);
    EXPECT_EQ(pack.No, 99);
}

TEST_F(PackTest, StoredValueOfAnotherTypeReadsAsZeroAndIsReplaced) {
    const std::string path = Install("good.zip", "good.zip");
    {
        platform::RegistryKey key;
        ASSERT_TRUE(key.openKey(Product.RegistryKey + "\\Packs\\good.zip", true));
        // A string is stored where an integer is expected.
        key.writeString("No", "three");
    }
    {
        TPack pack(path);
        EXPECT_EQ(pack.No, 0);
        // Releasing the record writes an integer over the string.
        pack.No = 2;
    }
    EXPECT_EQ(StoredNo(path), 2);
}

// Only the file name counts, and a backslash in it becomes a slash so that it cannot start a
// subkey. The folder /packs/ leaves no trace.
TEST_F(PackTest, ABackslashInTheFileNameMakesNoNestedKey) {
    EXPECT_EQ(PackRegistryKeyPath("/packs/a\\b.zip"),
              "Software\\Quillmar\\Tintwall\\Packs\\a/b.zip");
}

// A name with a line break gets an empty key path, so the record still loads but stores nothing.
// The Keep value of 17 and the empty recovery notice show that the settings file was left as it
// was.
TEST_F(PackTest, FileNameWithALineBreakGetsNoLocationAndLeavesTheSettingsIntact) {
    {
        platform::RegistryKey key;
        ASSERT_TRUE(key.openKey(Product.RegistryKey + "\\Keep", true));
        key.writeInteger("Value", 17);
    }
    const std::string path = Install("good.zip", "evil]\n[HKEY_CURRENT_USER\\x.zip");
    {
        TPack pack(path);
        EXPECT_EQ(pack.Name, "Good Pack");
        pack.No = 3;
    }
    EXPECT_EQ(PackRegistryKeyPath(path), "");
    EXPECT_EQ(StoredNo(path), std::nullopt);
    platform::RegistryKey key;
    ASSERT_TRUE(key.openKeyReadOnly(Product.RegistryKey + "\\Keep"));
    EXPECT_EQ(key.readInteger("Value"), 17);
    EXPECT_EQ(platform::ProcessSettings().takeRecoveryNotice(), "");
}

}  // namespace
