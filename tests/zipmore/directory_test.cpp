// The directory reader against archives from independent tools and their damaged copies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "temp_home.h"
#include "zip_fixtures.h"

namespace {

std::set<std::string> ListedFixtures() {
    std::set<std::string> names;
    for (const ListedEntry& row : ReadListing()) {
        names.insert(row.fixture);
    }
    return names;
}

// Backslashes in a stored name become "/" in ours; zipfile keeps them.
std::string WithSlashes(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

TEST(ZipDirectory, MatchesWhatZipfileReportsForEveryToolMadeArchive) {
    const std::set<std::string> fixtures = ListedFixtures();
    ASSERT_GE(fixtures.size(), 15u);
    for (const std::string& fixture : fixtures) {
        SCOPED_TRACE(fixture);
        const std::vector<ListedEntry> expected = ListingOf(fixture);
        zipmore::zip archive(Fixture(fixture));
        ASSERT_EQ(archive.error, 0u);
        const std::uint64_t total = archive.read_directory();
        EXPECT_EQ(archive.error, 0u);
        ASSERT_EQ(archive.entries.size(), expected.size());
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const zipmore::zip_entry& item = archive.entries[i];
            EXPECT_EQ(item.name, WithSlashes(expected[i].name));
            EXPECT_EQ(item.size, expected[i].size) << item.name;
            EXPECT_EQ(item.packed_size, expected[i].packedSize) << item.name;
            EXPECT_EQ(Hex8(item.crc), expected[i].crc) << item.name;
            sum += item.size;
        }
        EXPECT_EQ(total, sum);
    }
}

TEST(ZipDirectory, KindBitsFollowMethodEncryptionAndAesField) {
    struct Case {
        const char* fixture;
        const char* name;
        unsigned flags;
    } cases[] = {
        {"infozip_basic.zip", "hello.txt", 0x01},  // stored
        {"infozip_basic.zip", "poem.txt", 0x02},   // deflated
        {"infozip_basic.zip", "dir/", 0x01},
        {"7z_deflate64.zip", "poem.txt", 0x04},
        {"infozip_traditional.zip", "poem.txt", 0x0a},
        {"7z_zipcrypto.zip", "hello.txt", 0x09},
        {"7z_aes128.zip", "poem.txt", 0x12},
        {"7z_aes192.zip", "poem.txt", 0x22},
        {"7z_aes256.zip", "hello.txt", 0x31},
        {"bsdtar_ae1.zip", "poem.txt", 0x00},   // AE-1: refused, so no kind at all
        {"bsdtar_ae1.zip", "hello.txt", 0x32},  // the same writer uses AE-2 for tiny files
    };
    for (const Case& c : cases) {
        zipmore::zip archive(Fixture(c.fixture));
        archive.read_directory();
        const auto found =
            std::find_if(archive.entries.begin(), archive.entries.end(),
                         [&](const zipmore::zip_entry& e) { return e.name == c.name; });
        ASSERT_NE(found, archive.entries.end()) << c.fixture << " " << c.name;
        EXPECT_EQ(found->flags, c.flags) << c.fixture << " " << c.name;
    }
}

TEST(ZipDirectory, DamagedOrUnusualArchivesGiveAllOrNothing) {
    struct Case {
        const char* fixture;
        std::uint32_t error;
        std::size_t entries;
        const char* comment;  // nullptr: the comment as stored in infozip_basic.zip
    } cases[] = {
        {"not_a_zip.txt", zipmore::error_not_zip_archive, 0, ""},
        {"truncated.zip", zipmore::error_not_zip_archive, 0, ""},  // no end record left
        // second central header's signature broken
        {"damaged_central.zip", zipmore::error_archive_damaged, 0, ""},
        {"multi_disk.zip", zipmore::error_archive_damaged, 0, ""},  // disk number 1
        // 0xFFFFFFFF size and no ZIP64 block
        {"size_without_zip64.zip", zipmore::error_archive_damaged, 0, ""},
        // 65534 entries announced in 763 bytes
        {"huge_count.zip", zipmore::error_archive_damaged, 0, ""},
        // 2^32-1 entries announced through ZIP64
        {"zip64_huge_count.zip", zipmore::error_archive_damaged, 0, ""},
        // poem.txt's packed size reaches 7 bytes into the next entry's local header
        {"deflate_extra_input.zip", zipmore::error_archive_damaged, 0, ""},
        // empty.txt's header points at hello.txt's local header: one region, two entries
        {"overlap_shared_data.zip", zipmore::error_archive_damaged, 0, ""},
        // a comment length of 65535: the comment is what the file holds
        {"comment_past_buffer.zip", 0, 5, nullptr},
        {"signature_in_comment.zip", 0, 5, ""},  // the copy inside the comment wins
        {"py_end_only.zip", 0, 0, "only a comment"},
        {"zip64_end.zip", 0, 2, ""},
        {"infozip_basic.zip", 0, 5, nullptr},
    };
    const std::string basicComment = "Sunsets pack\r\r\n[Pack]\r\r\nName=Sunsets\r";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        zipmore::zip archive(Fixture(c.fixture));
        const std::uint64_t total = archive.read_directory();
        EXPECT_EQ(archive.error, c.error);
        EXPECT_EQ(archive.entries.size(), c.entries);
        EXPECT_EQ(archive.comment, c.comment ? c.comment : basicComment);
        if (c.entries == 0) {
            EXPECT_EQ(total, 0u);
        }
    }
}

TEST(ZipDirectory, NamesComeOutAsUtf8WhateverToolWroteThem) {
    const std::string dejeuner = "Le D\xC3\xA9jeuner \xE2\x80\x93 \xC3\x89va.txt";
    const std::string cafe =
        "caf\xC3\xA9 \xC3\xBC"
        "ber.txt";  // 0x82 \xC3\xA9, 0x81 \xC3\xBC
    struct Case {
        const char* fixture;
        std::string name;
    } cases[] = {
        {"names_infozip.zip", dejeuner},  // UTF-8 bytes without the UTF-8 flag
        {"names_7zz.zip", dejeuner},
        {"names_bsdtar.zip", dejeuner},
        {"names_python.zip", dejeuner},
        {"names_cp437.zip", cafe},
        {"names_unicode_path.zip", dejeuner},    // code page 437 name, matching Unicode Path
        {"names_unicode_path_stale.zip", cafe},  // the field's CRC names another name
    };
    for (const Case& c : cases) {
        zipmore::zip archive(Fixture(c.fixture));
        archive.read_directory();
        ASSERT_EQ(archive.entries.size(), 1u) << c.fixture;
        EXPECT_EQ(archive.entries[0].name, c.name) << c.fixture;
    }
}

TEST(ZipDirectory, CommentComesOutAsTheFileHoldsIt) {
    // Info-ZIP stores the comment given on standard input; read it back from the file's tail.
    std::ifstream in(Fixture("infozip_basic.zip"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    zipmore::zip archive(Fixture("infozip_basic.zip"));
    archive.read_directory();
    ASSERT_FALSE(archive.comment.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - archive.comment.size()), archive.comment);
}

TEST(ZipDirectory, CommentsInUtf8StayAndOthersAreReadAsCodePage437) {
    struct Case {
        const char* fixture;
        const char* comment;
    } cases[] = {
        {"py_comment_utf8.zip", "Gem\xC3\xA4lde \xE2\x80\x93 Ausstellung"},
        {"py_comment_cp437.zip",
         "Caf\xC3\xA9 \xC3\xBC"
         "ber"},  // 0x82 é, 0x81 ü
    };
    for (const Case& c : cases) {
        zipmore::zip archive(Fixture(c.fixture));
        archive.read_directory();
        EXPECT_EQ(archive.comment, c.comment) << c.fixture;
    }
}

// Little-endian record building for archives too large or too odd to commit; `bytes` past 8
// are zeros.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
    }
}

// An archive of `count` empty stored entries named 00000, 00001, ... without any ZIP64 record,
// as Info-ZIP, bsdtar and zipfile write 65,535 entries.
std::string EmptyEntries(std::uint32_t count) {
    std::string locals;
    std::string central;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Five digits for every count the tests use; room for any 32-bit number all the same.
        char name[12];
        std::snprintf(name, sizeof name, "%05u", i);
        const auto offset = static_cast<std::uint32_t>(locals.size());
        Put(locals, 0x04034b50, 4);
        Put(locals, 10, 2);                         // version needed
        Put(locals, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4);  // flags, method, time, date, CRC, sizes
        Put(locals, 5, 2);
        Put(locals, 0, 2);
        locals += name;
        Put(central, 0x02014b50, 4);
        Put(central, 10, 2);  // version made by
        Put(central, 10, 2);  // version needed
        Put(central, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4);
        Put(central, 5, 2);
        Put(central, 0, 2 + 2 + 2 + 2 + 4);  // extra, comment, disk, internal, external
        Put(central, offset, 4);
        central += name;
    }
    std::string end;
    Put(end, 0x06054b50, 4);
    Put(end, 0, 2 + 2);
    Put(end, count, 2);
    Put(end, count, 2);
    Put(end, central.size(), 4);
    Put(end, locals.size(), 4);
    Put(end, 0, 2);
    return locals + central + end;
}

TEST(ZipDirectory, ExactlyFullSixteenBitCountIsReal) {
    TempHome home;
    const std::string path = home.path() + "full.zip";
    WriteWholeFile(path, EmptyEntries(0xFFFF));
    zipmore::zip archive(path);
    archive.read_directory();
    EXPECT_EQ(archive.error, 0u);
    ASSERT_EQ(archive.entries.size(), 0xFFFFu);
    EXPECT_EQ(archive.entries.back().name, "65534");
}

TEST(ZipDirectory, LyingCountInAHugeSparseFileIsRefusedWithoutReserving) {
    TempHome home;
    const std::string path = home.path() + "sparse.zip";
    // 20 GB of holes could hold 434 million headers; the ZIP64 record announces 400 million.
    const std::uint64_t size = 20'000'000'000;
    std::string tail;
    const std::uint64_t record = size - 56 - 20 - 22;
    Put(tail, 0x06064b50, 4);
    Put(tail, 44, 8);
    Put(tail, 45, 2);  // version made by
    Put(tail, 45, 2);  // version needed
    Put(tail, 0, 4 + 4);
    Put(tail, 400'000'000, 8);
    Put(tail, 400'000'000, 8);
    Put(tail, record, 8);  // directory size
    Put(tail, 0, 8);       // directory offset
    Put(tail, 0x07064b50, 4);
    Put(tail, 0, 4);
    Put(tail, record, 8);
    Put(tail, 1, 4);
    Put(tail, 0x06054b50, 4);
    Put(tail, 0, 2 + 2);
    Put(tail, 0xFFFF, 2);  // entries on this disk
    Put(tail, 0xFFFF, 2);  // entries
    Put(tail, 0xFFFFFFFF, 4);
    Put(tail, 0xFFFFFFFF, 4);
    Put(tail, 0, 2);
    WriteWholeFile(path, "");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(record)), 0);
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << tail;
    }
    zipmore::zip archive(path);
    archive.read_directory();
    EXPECT_EQ(archive.error, zipmore::error_archive_damaged);
    EXPECT_TRUE(archive.entries.empty());
}

TEST(ZipDirectory, ReadingTwiceGivesTheSameDirectory) {
    zipmore::zip archive(Fixture("infozip_many.zip"));
    const std::uint64_t first = archive.read_directory();
    const auto entries = archive.entries.size();
    EXPECT_EQ(entries, 101u);
    EXPECT_EQ(archive.read_directory(), first);
    EXPECT_EQ(archive.entries.size(), entries);
}

TEST(ZipDirectory, MissingFileShowsOnlyInError) {
    zipmore::zip archive(Fixture("no_such_archive.zip"));
    EXPECT_EQ(archive.error, zipmore::error_file_not_found);
    EXPECT_TRUE(archive.entries.empty());
    EXPECT_TRUE(archive.comment.empty());
}

}  // namespace
