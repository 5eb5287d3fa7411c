// The directory reader against archives from independent tools and their damaged copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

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
    const std::string cafe = "caf\xC3\xA9 \xC3\xBC"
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
        {"names_unicode_path.zip", dejeuner},  // code page 437 name, matching Unicode Path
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
