// Encrypted entries from independent writers: traditional (Info-ZIP and 7-Zip place different
// check bytes) and AES in its AE-2 form.
#include <gtest/gtest.h>

#include "temp_home.h"
#include "zip_fixtures.h"
#include "zipmore/crypto_library.h"

namespace {

TEST(ZipDecrypt, PasswordDecidesEachEntry) {
    const std::string tooLong(129, 'x');
    struct Case {
        const char* fixture;
        std::string password;
        std::uint32_t code;  // for every entry of the fixture
    } cases[] = {
        // Info-ZIP sets bit 3 and checks against the time; 7-Zip checks against the CRC.
        {"infozip_traditional.zip", "secret", 0},
        {"infozip_traditional.zip", "wrong", zipmore::error_invalid_password},
        {"infozip_traditional.zip", "", zipmore::error_invalid_password},
        {"7z_zipcrypto.zip", "secret", 0},
        {"7z_zipcrypto.zip", "Secret", zipmore::error_invalid_password},
        {"7z_aes128.zip", "secret", 0},
        {"7z_aes192.zip", "secret", 0},
        {"7z_aes256.zip", "secret", 0},
        {"7z_aes256.zip", "wrong", zipmore::error_invalid_password},
        {"7z_aes128.zip", "", zipmore::error_invalid_password},
        {"7z_aes256.zip", tooLong, zipmore::error_invalid_password},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " with '" + c.password + "'");
        RunOptions options;
        options.password = c.password;
        const RecordedRun run = RunTask(Fixture(c.fixture), options);
        for (const ListedEntry& row : ListingOf(c.fixture)) {
            const auto error = run.errors.find(row.name);
            EXPECT_EQ(error == run.errors.end() ? 0u : error->second, c.code) << row.name;
            if (c.code == 0) {
                EXPECT_EQ(Hex8(Crc32(run.data.at(row.name))), row.contentCrc) << row.name;
            }
        }
    }
}

TEST(ZipDecrypt, WrongPasswordStopsAfterAtMostOneChunk) {
    for (const char* fixture : {"infozip_traditional.zip", "7z_aes256.zip"}) {
        RunOptions options;
        options.password = "wrong";
        const RecordedRun run = RunTask(Fixture(fixture), options);
        for (const auto& [name, sizes] : run.chunks) {
            EXPECT_LE(sizes.size(), 1u) << fixture << " " << name;
        }
    }
}

TEST(ZipDecrypt, AlteredAesDataFailAuthentication) {
    RunOptions options;
    options.password = "secret";
    const RecordedRun run = RunTask(Fixture("aes_flipped.zip"), options);
    EXPECT_EQ(run.errors, (std::map<std::string, std::uint32_t>{{"poem.txt", zipmore::error_crc}}));
    EXPECT_EQ(run.data.at("hello.txt"), "Hello, art!\n");
}

// libcrypto is opened by name when an AES entry first needs it: a library that is not there, or
// one without every function, counts as missing (AES entries are then unsupported), and the
// installed one has them all.
// A copy of the fixture whose entries' packed sizes (in the central directory) are `packed`.
std::string WithPackedSizes(const std::string& fixture, std::uint32_t packed, TempHome& home) {
    std::string bytes = ReadWholeFile(Fixture(fixture));
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
         at = bytes.find("PK\x01\x02", at + 4)) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + 20 + i] = static_cast<char>((packed >> (8 * i)) & 0xff);
        }
    }
    const std::string path = home.path() + fixture;
    WriteWholeFile(path, bytes);
    return path;
}

TEST(ZipDecrypt, EntryTooShortForItsEncryptionIsDamagedWhateverThePassword) {
    TempHome home;
    for (const char* fixture : {"infozip_traditional.zip", "7z_aes256.zip"}) {
        const std::string archive = WithPackedSizes(fixture, 11, home);
        for (const char* password : {"secret", "wrong"}) {
            RunOptions options;
            options.password = password;
            const RecordedRun run = RunTask(archive, options);
            ASSERT_FALSE(run.errors.empty()) << fixture;
            for (const auto& [name, code] : run.errors) {
                EXPECT_EQ(code, zipmore::error_crc) << fixture << " " << password << " " << name;
            }
        }
    }
}

TEST(ZipDecrypt, CryptoLibraryOpensWithEveryFunctionOrNotAtAll) {
    EXPECT_NE(zipmore::crypto(), nullptr);
    EXPECT_EQ(zipmore::open_crypto_library("libcrypto.so.0.not-installed"), nullptr);
    EXPECT_EQ(zipmore::open_crypto_library("libz.so.1"), nullptr);
}

TEST(ZipDecrypt, AeOneEntriesAreUnsupportedWhileAeTwoOnesOpen) {
    RunOptions options;
    options.password = "secret";
    const RecordedRun run = RunTask(Fixture("bsdtar_ae1.zip"), options);
    EXPECT_EQ(
        run.errors,
        (std::map<std::string, std::uint32_t>{{"poem.txt", zipmore::error_unsupported_type}}));
    EXPECT_EQ(run.data.at("hello.txt"), "Hello, art!\n");
}

}  // namespace

namespace {

// The traditional header check is one byte, so about one wrong password in 256 passes it; the
// CRC then catches the garbage.
TEST(ZipDecrypt, WrongPasswordPassingTheCheckByChanceFailsTheCrc) {
    int passed_by_chance = 0;
    for (int i = 0; i < 2000; ++i) {
        RunOptions options;
        options.password = "p" + std::to_string(i);
        options.action = zipmore::action_skip;
        options.hook = [](int event, zipmore::task&, void* subject) {
            auto* work = static_cast<zipmore::zip_entry*>(subject);
            if (event == zipmore::event_entry && work->name == "poem.txt") {
                work->action = zipmore::action_memory;
            }
        };
        const RecordedRun run = RunTask(Fixture("7z_zipcrypto.zip"), options);
        ASSERT_TRUE(run.result == zipmore::error_invalid_password ||
                    run.result == zipmore::error_crc)
            << options.password << " gave " << run.result;
        passed_by_chance += run.result == zipmore::error_crc;
    }
    EXPECT_GT(passed_by_chance, 0);
    EXPECT_LT(passed_by_chance, 30);
}

}  // namespace
