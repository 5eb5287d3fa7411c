// The file action under faults and hostile destinations: the user's files survive every failed
// entry, a killed run leaves nothing under a final name nor a temporary file, and links already in
// the destination are never followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "temp_home.h"
#include "zip_fixtures.h"

namespace {

namespace fs = std::filesystem;

// Options for the file action under `prefix`; the empty default password suits the fixtures that
// are not encrypted.
RunOptions ExtractTo(const std::string& prefix, const std::string& password = "") {
    RunOptions options;
    options.action = zipmore::action_file;
    options.prefix = prefix;
    options.password = password;
    return options;
}

// Every file below `folder`, links included, as names relative to it.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    // The default iterator options do not follow directory links, so a link to a folder shows up
    // as one name and nothing beyond it is listed; sorting lets callers compare against a fixed
    // vector.
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        names.push_back(fs::relative(item.path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// stat follows links, so for a link this is its target's mode; the mask keeps the permission and
// special bits and drops the file-type bits, and a failed stat fails the test and yields 0.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Each case fails one entry in a different way: a wrong password under both ciphers, a bad CRC, an
// unsupported method and a broken local header. The user's file under that name must keep its
// bytes, and no name containing .zipmore- may remain.
TEST(ZipExtractSafety, FailedEntryLeavesTheUsersFileAsItWas) {
    struct Case {
        const char* fixture;
        const char* password;
        const char* name;
        std::uint32_t code;
    } cases[] = {
        {"infozip_traditional.zip", "wrong", "hello.txt", zipmore::error_invalid_password},
        {"7z_aes256.zip", "wrong", "hello.txt", zipmore::error_invalid_password},
        {"bad_crc_stored.zip", "", "hello.txt", zipmore::error_crc},
        {"7z_deflate64.zip", "", "poem.txt", zipmore::error_unsupported_type},
        {"bad_local_signature.zip", "", "poem.txt", zipmore::error_archive_damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TempHome home;
        const std::string out = home.path() + "out/";
        fs::create_directories(out);
        WriteWholeFile(out + c.name, "the user's own file");
        const RecordedRun run = RunTask(Fixture(c.fixture), ExtractTo(out, c.password));
        // With the file action the error is keyed by the destination path, not by the entry name.
        EXPECT_EQ(run.errors.at(out + c.name), c.code);
        EXPECT_EQ(ReadWholeFile(out + c.name), "the user's own file");
        for (const std::string& name : Listing(out)) {
            EXPECT_EQ(name.find(".zipmore-"), std::string::npos) << "temporary left: " << name;
        }
    }
}

// The archive is also the destination of its own failing entry, so replacing it early would
// destroy the file still being read; it must come out byte for byte unchanged.
TEST(ZipExtractSafety, EntryNamedLikeTheArchiveKeepsTheArchive) {
    TempHome home;
    const std::string out = home.path() + "out/";
    fs::create_directories(out);
    // bad_crc_stored.zip's hello.txt fails its CRC check.
    const std::string archive = out + "hello.txt";
    fs::copy_file(Fixture("bad_crc_stored.zip"), archive);
    const RecordedRun run = RunTask(archive, ExtractTo(out));
    EXPECT_EQ(run.errors.at(archive), zipmore::error_crc);
    EXPECT_EQ(ReadWholeFile(archive), ReadWholeFile(Fixture("bad_crc_stored.zip")));
}

// SIGKILL allows no cleanup, so a child does the run and its data hook kills it at poem.txt's
// first bytes. The parent then expects poem.txt untouched, hello.txt, extracted before it,
// complete, and no temporary name left.
TEST(ZipExtractSafety, KilledRunLeavesNoPartialFileUnderTheFinalName) {
    TempHome home;
    const std::string out = home.path() + "out/";
    fs::create_directories(out);
    WriteWholeFile(out + "poem.txt", "the user's own file");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RunOptions options = ExtractTo(out);
        options.dataHook = [](zipmore::task&, zipmore::zip_entry* work, const std::uint8_t*,
                              std::size_t) {
            if (work->name.ends_with("poem.txt")) {
                ::raise(SIGKILL);
            }
        };
        // Reached only if the hook never fired; the parent's WIFSIGNALED check then fails.
        RunTask(Fixture("infozip_basic.zip"), options);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadWholeFile(out + "poem.txt"), "the user's own file");
    EXPECT_EQ(ReadWholeFile(out + "hello.txt"), "Hello, art!\n");
    for (const std::string& name : Listing(out)) {
        EXPECT_EQ(name.find(".zipmore-"), std::string::npos) << "temporary left: " << name;
    }
}

TEST(ZipExtractSafety, LinksInTheDestinationAreNeverFollowed) {
    TempHome home;
    const std::string out = home.path() + "out/";
    const std::string outside = home.path() + "outside/";
    fs::create_directories(out);
    fs::create_directories(outside);
    WriteWholeFile(outside + "target.txt", "outside");
    fs::permissions(outside + "target.txt", fs::perms::owner_read);
    // A folder link would carry dir/inner.txt outside; a file link would be written through.
    fs::create_directory_symlink(outside, out + "dir");
    fs::create_symlink(outside + "target.txt", out + "hello.txt");
    const RecordedRun run = RunTask(Fixture("infozip_basic.zip"), ExtractTo(out));
    EXPECT_EQ(run.errors.at(out + "dir/inner.txt"), zipmore::error_symbolic_link);
    EXPECT_EQ(Listing(outside), std::vector<std::string>{"target.txt"});
    EXPECT_EQ(ReadWholeFile(outside + "target.txt"), "outside");
    EXPECT_EQ(ModeOf(outside + "target.txt"), 0400u);
    // The link itself is replaced by the entry; its target stays as it was.
    EXPECT_FALSE(fs::is_symlink(out + "hello.txt"));
    EXPECT_EQ(ReadWholeFile(out + "hello.txt"), "Hello, art!\n");
}

}  // namespace
