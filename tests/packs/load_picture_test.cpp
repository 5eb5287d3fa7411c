// Loading one picture of a pack: kinds, missing archives, damaged and hostile entries.
#include "pack_fixture.h"
#include "platform/pictures/picture.h"
#include "tool_run.h"

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using LoadPictureTest = PackFixture;

// Finds the index by exact entry name. On a miss it records a failure and returns 0, so the test
// goes on with the first picture.
int IndexOf(const TPack& pack, const std::string& entryName) {
    for (size_t i = 0; i < pack.Pictures.size(); ++i) {
        if (pack.Pictures[i].EntryName == entryName) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no picture " << entryName;
    return 0;
}

// Copies the bytes with memcpy, so any offset can be read. The value is in host byte order, which
// matches the little-endian ZIP fields on a little-endian host.
std::uint32_t Read32(const std::string& bytes, size_t at) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::uint16_t Read16(const std::string& bytes, size_t at) {
    std::uint16_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The offset of the central header of `entryName`.
size_t CentralHeaderOf(const std::string& archive, const std::string& entryName) {
    // Visits each central-header signature. A central header has 46 fixed bytes followed by the
    // entry name, whose length is the 16-bit field at offset 28.
    for (size_t at = archive.find("PK\x01\x02"); at != std::string::npos;
         at = archive.find("PK\x01\x02", at + 1)) {
        if (archive.compare(at + 46, Read16(archive, at + 28), entryName) == 0) {
            return at;
        }
    }
    ADD_FAILURE() << "no central header for " << entryName;
    return 0;
}

// This JPEG sits in a subfolder and has an upper-case extension, so both must survive the lookup.
const std::string kColourJpeg = "art/07 - 1889 - Olive Trees - A. Painter.JPG";

TEST_F(LoadPictureTest, DecodesEachKindByExtensionAndContent) {
    const TPack pack(Install("good.zip", "good.zip"));
    platform::Picture picture;

    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, kColourJpeg), picture), 0);
    EXPECT_TRUE(picture.isRaster());
    EXPECT_EQ(picture.width(), 16);
    EXPECT_EQ(picture.height(), 8);

    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, "02 - 1890 - Grey Morning.jpg"), picture), 0);
    EXPECT_TRUE(picture.isRaster());
    EXPECT_TRUE(picture.raster().isGrayscale());

    // Both the ".wmf" and the ".emf" entry must load as metafiles, whichever extension they carry.
    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, "03 - Enhanced Inside.wmf"), picture), 0);
    EXPECT_TRUE(picture.isMetafile());
    EXPECT_FALSE(picture.isEmpty());

    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, "04 - Placeable Inside.emf"), picture), 0);
    EXPECT_TRUE(picture.isMetafile());
    EXPECT_EQ(picture.width(), 96);
    EXPECT_EQ(picture.height(), 48);

    // A Windows metafile without the placeable header is refused, and nothing of the picture
    // before it stays behind.
    EXPECT_THROW(
        {
            try {
                pack.LoadPicture(IndexOf(pack, "05 - Bare.wmf"), picture);
            } catch (const platform::PictureError& error) {
                EXPECT_STREQ(error.what(), "Metafile is not valid");
                throw;
            }
        },
        platform::PictureError);
    // The picture held the placeable metafile before the refused load, and the failure leaves it
    // empty.
    EXPECT_TRUE(picture.isEmpty());
}

TEST_F(LoadPictureTest, SameResultTwiceInARow) {
    const TPack pack(Install("good.zip", "good.zip"));
    platform::Picture first;
    platform::Picture second;
    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, kColourJpeg), first), 0);
    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, kColourJpeg), second), 0);
    // Two loads in a row give equal rasters, so no state carries over between LoadPicture calls.
    EXPECT_EQ(first.raster(), second.raster());
}

TEST_F(LoadPictureTest, DeletedArchiveGivesCodeTwoAndAnEmptyPicture) {
    const std::string path = Install("good.zip", "good.zip");
    const TPack pack(path);
    platform::Picture picture;
    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, kColourJpeg), picture), 0);
    std::filesystem::remove(path);
    // Once the archive file is removed the load returns 2 and also clears the picture that the
    // earlier load filled.
    EXPECT_EQ(pack.LoadPicture(IndexOf(pack, kColourJpeg), picture), 2);
    EXPECT_TRUE(picture.isEmpty());
}

TEST_F(LoadPictureTest, EntryThatIsGoneGivesTheDecodersErrorOnEmptyData) {
    TPack pack(Install("good.zip", "good.zip"));
    const int index = IndexOf(pack, kColourJpeg);
    // A name that differs from the directory's only in letter case is not found.
    pack.Pictures[static_cast<size_t>(index)].EntryName =
        "art/07 - 1889 - olive trees - a. painter.jpg";
    platform::Picture picture;
    try {
        pack.LoadPicture(index, picture);
        ADD_FAILURE() << "empty data decoded";
    } catch (const platform::PictureError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("JPEG error #", 0), 0u) << error.what();
    }
    EXPECT_TRUE(picture.isEmpty());
}

// Each row alters the good archive in one place and names the fault.
TEST_F(LoadPictureTest, DamagedOrHostileEntriesGiveTheirCodes) {
    const std::string good = ReadWholeFile(Fixture("good.zip"));
    ASSERT_FALSE(good.empty());
    const size_t central = CentralHeaderOf(good, kColourJpeg);
    // The 32-bit field at offset 42 of the central header gives the local header. The data start
    // after that header's 30 fixed bytes plus its name length (offset 26) and extra length (offset
    // 28).
    const size_t local = Read32(good, central + 42);
    const size_t data = local + 30 + Read16(good, local + 26) + Read16(good, local + 28);

    // at is a byte offset in the archive and code is the return value LoadPicture must give.
    // Offset central + 24 is the uncompressed size field: 10 is smaller than the real data, and
    // 0x20000001 is 512 MiB plus one byte.
    const struct {
        const char* fault;
        size_t at;
        std::uint32_t value;
        bool whole;  // write a 32-bit value instead of flipping one byte
        int code;
    } cases[] = {
        {"one byte of the stored data flipped", data + 20, 0, false, 23},
        // the archive stops the entry at its announced size: a damaged entry (1392)
        {"more data than the announced size of 10 bytes", central + 24, 10, true, 1392},
        {"an announced size of 512 MiB and one byte", central + 24, 0x20000001, true, 8},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        if (c.whole) {
            std::memcpy(bytes.data() + c.at, &c.value, sizeof c.value);
        } else {
            bytes[c.at] = static_cast<char>(bytes[c.at] ^ 0x55);
        }
        const std::string path = packFolder + "altered.zip";
        WriteWholeFile(path, bytes);
        const TPack pack(path);
        // The picture starts as a 4×4 raster, so isEmpty afterwards shows that each failure clears
        // it.
        platform::Picture picture(QImage(4, 4, QImage::Format_RGB32));
        EXPECT_EQ(pack.LoadPicture(IndexOf(pack, kColourJpeg), picture), c.code) << c.fault;
        EXPECT_TRUE(picture.isEmpty()) << c.fault;
    }
}

// Only the last entry of a repeated name is read: a damaged earlier copy costs nothing and
// fails nothing, so a pack repeating one name thousands of times costs one entry's work.
TEST_F(LoadPictureTest, RepeatedNameReadsOnlyItsLastCopy) {
    // The script writes three copies of the JPEG under the same name and flips one byte at offset
    // 20 of the first copy's data, found after its 30-byte local header and its name. Loading must
    // still give a raster.
    const std::string path = packFolder + "repeated.zip";
    const std::string script =
        "import sys, zipfile\n"
        "good, out, name = sys.argv[1:4]\n"
        "src = zipfile.ZipFile(good)\n"
        "data = src.read(name)\n"
        "with zipfile.ZipFile(out, 'w') as z:\n"
        "    z.comment = src.comment\n"
        "    for i in range(3):\n"
        "        z.writestr(name, data)\n"
        "raw = bytearray(open(out, 'rb').read())\n"
        "raw[30 + len(name.encode()) + 20] ^= 0x55  # the first copy's data, one byte\n"
        "open(out, 'wb').write(raw)";
    // The test is skipped, not failed, when python3 is missing or the script exits with a non-zero
    // status.
    if (RunTool({FindProgram("python3"), "-c", script, Fixture("good.zip"), path, kColourJpeg})
            .status != 0) {
        GTEST_SKIP() << "python3 is needed to write the archive";
    }
    const TPack pack(path);
    platform::Picture picture;
    ASSERT_EQ(pack.LoadPicture(IndexOf(pack, kColourJpeg), picture), 0);
    EXPECT_TRUE(picture.isRaster());
}

}  // namespace
