// The file layer and the path helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "temp_home.h"
#include "zipmore/file.h"

namespace {

namespace fs = std::filesystem;

// Returns the folder's entry names sorted, so a test can compare a whole listing with one literal
// vector whatever order the directory iterator yields.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ZipFiles, DeleteClearsReadOnlyAndReportsAMissingFile) {
    TempHome home;
    const std::string path = home.path() + "ro.txt";
    WriteWholeFile(path, "x");
    // The read-only attribute must clear every write bit (owner, group and others, mask 0222) for
    // the check below to pass.
    ASSERT_EQ(zipmore::set_attributes(path, zipmore::attribute_read_only), 0u);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0222, 0u);
    // The delete must succeed even though the file has no write bit left.
    EXPECT_EQ(zipmore::file_delete(path), 0u);
    EXPECT_FALSE(FileExists(path));
    // Deleting the same path again is not counted as success: the file is gone, so the call yields
    // error_file_not_found.
    EXPECT_EQ(zipmore::file_delete(path), zipmore::error_file_not_found);
}

TEST(ZipFiles, DeletingALinkLeavesItsTargetAlone) {
    TempHome home;
    const std::string target = home.path() + "target.txt";
    const std::string link = home.path() + "link.txt";
    WriteWholeFile(target, "x");
    // The target is made read-only (0400) so the final check shows that deleting the link neither
    // removed the target nor changed its mode.
    ASSERT_EQ(::chmod(target.c_str(), 0400), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(zipmore::file_delete(link), 0u);
    // is_symlink does not follow the link, so this tests the link itself rather than its target.
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // Only the permission bits are compared, and they must still be exactly 0400.
    EXPECT_EQ(status.st_mode & 07777, 0400u);
}

TEST(ZipFiles, CopyReplacesTheTargetOnlyWhenItSucceeds) {
    TempHome home;
    const std::string source = home.path() + "source.zip";
    const std::string target = home.path() + "target.zip";
    WriteWholeFile(source, "new contents");
    WriteWholeFile(target, "old contents");
    // The copy runs twice, before and after detect_platform, so both states are covered; after
    // each pass the target gets its old contents back, so the next pass must really replace it.
    for (bool probed : {false, true}) {
        if (probed) {
            zipmore::detect_platform();
        }
        EXPECT_EQ(zipmore::file_copy(source, target), 0u);
        EXPECT_EQ(ReadWholeFile(target), "new contents");
        WriteWholeFile(target, "old contents");
    }
    EXPECT_EQ(zipmore::file_copy(home.path() + "missing.zip", target),
              zipmore::error_file_not_found);
    // A progress callback that returns false stops the copy; the result is error_cancelled and the
    // old target must stay untouched.
    auto cancel = [](std::int64_t, std::int64_t, void*) { return false; };
    EXPECT_EQ(zipmore::file_copy(source, target, cancel, nullptr), zipmore::error_cancelled);
    EXPECT_EQ(ReadWholeFile(target), "old contents");
    // Only the two files written here may remain after copies that succeeded, failed or were
    // cancelled.
    EXPECT_EQ(Listing(home.path()), (std::vector<std::string>{"source.zip", "target.zip"}))
        << "no temporary file is left behind";
}

TEST(ZipFiles, CopyGetsTheUsualModeNotTheSources) {
    TempHome home;
    const std::string source = home.path() + "source.zip";
    const std::string target = home.path() + "target.zip";
    WriteWholeFile(source, "contents");
    ASSERT_EQ(::chmod(source.c_str(), 04777), 0);  // setuid and world-writable
    // Each umask gives 0666 minus the masked bits, e.g. 0666 & ~022 = 0644 and 0666 & ~077 = 0600;
    // the source's setuid and world-write bits must not reach the target.
    for (const auto& [mask, expected] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}}) {
        // The old umask is restored right after the copy so the rest of the test process keeps its
        // usual mask.
        const mode_t saved = ::umask(mask);
        EXPECT_EQ(zipmore::file_copy(source, target), 0u);
        ::umask(saved);
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, expected) << "umask " << mask;
    }
}

// A process killed halfway through a copy leaves the old target and no temporary file: the copy
// has no name until it is complete.
TEST(ZipFiles, KilledCopyLeavesNothingBehind) {
    TempHome home;
    const std::string source = home.path() + "source.zip";
    const std::string target = home.path() + "target.zip";
    // One MiB of data, so the copy reports progress at least once between zero and the total,
    // which is where the callback kills the process.
    WriteWholeFile(source, std::string(1 << 20, 'n'));
    WriteWholeFile(target, "old contents");
    // The kill happens in a forked child, so only the child dies and the parent can inspect what
    // the copy left on disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto killHalfway = [](std::int64_t total, std::int64_t copied, void*) {
            // Killing only when some but not all bytes are copied puts the death strictly inside
            // the copy.
            if (copied > 0 && copied < total) {
                ::raise(SIGKILL);
            }
            return true;
        };
        zipmore::detect_platform();  // the platform that reports a copy's progress
        zipmore::file_copy(source, target, killHalfway, nullptr);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A death by signal proves the callback fired mid-copy; a child that finished the copy would
    // have reached _exit(0) instead.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadWholeFile(target), "old contents");
    EXPECT_EQ(Listing(home.path()), (std::vector<std::string>{"source.zip", "target.zip"}));
}

TEST(ZipFiles, MakeDirectoriesCreatesOnlyWhatIsMissing) {
    TempHome home;
    const std::string root = home.path();
    // The last component is taken as a file name: only a/ and a/b/ are created, and c.txt is not.
    EXPECT_EQ(zipmore::make_directories(root + "a/b/c.txt"), 0u);
    EXPECT_TRUE(zipmore::is_directory(root + "a/b"));
    EXPECT_FALSE(fs::exists(root + "a/b/c.txt"));
    // Calling again when the folders already exist is not an error.
    EXPECT_EQ(zipmore::make_directories(root + "a/b/d.txt"), 0u);
    // A trailing slash makes every component a folder, so x and x/y are both created.
    EXPECT_EQ(zipmore::make_directories(root + "x/y/"), 0u);
    EXPECT_TRUE(zipmore::is_directory(root + "x/y"));
    // A relative path is refused with error_bad_pathname, while "/x.txt" needs only the existing
    // root and succeeds.
    EXPECT_EQ(zipmore::make_directories("out/x.txt"), zipmore::error_bad_pathname);
    EXPECT_EQ(zipmore::make_directories("/x.txt"), 0u);
    WriteWholeFile(root + "file", "");
    // A regular file standing where a folder is needed makes the call fail.
    EXPECT_NE(zipmore::make_directories(root + "file/sub/x.txt"), 0u);
}

// Root is "/" for an absolute path and empty otherwise; directory is what lies between the root
// and the last slash, keeping that slash, e.g. "/out/a/b.jpg" gives "/" and "out/a/".
TEST(ZipFiles, PathParts) {
    struct Case {
        const char* path;
        const char* root;
        const char* directory;
    } cases[] = {
        {"/out/a/b.jpg", "/", "out/a/"}, {"/b.jpg", "/", ""},
        {"out/x.txt", "", "out/"},       {"x.txt", "", ""},
        {"/out/a/", "/", "out/a/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zipmore::path_root(c.path), c.root) << c.path;
        EXPECT_EQ(zipmore::path_directory(c.path), c.directory) << c.path;
    }
}

TEST(ZipFiles, ExtensionIsFromTheLastDotLowerCased) {
    EXPECT_EQ(zipmore::extension("Sunset.JPG"), ".jpg");
    // Slashes are not boundaries here: the last dot of "a.b/c" lies in a folder name, yet
    // everything after it is returned.
    EXPECT_EQ(zipmore::extension("a.b/c"), ".b/c");
    EXPECT_EQ(zipmore::extension("noext"), "");
    EXPECT_EQ(zipmore::extension("pack.tar.GZ"), ".gz");
}

TEST(ZipFiles, SystemMessagesHaveTextButNoStopsQuotesOrBreaks) {
    for (std::uint32_t code :
         {1u,  2u,   3u,   4u,   5u,   6u,   8u,   11u,   19u,   23u,   31u,   32u,   80u,
          87u, 112u, 114u, 161u, 206u, 223u, 267u, 1117u, 1216u, 1223u, 1392u, 1630u, 1921u}) {
        const std::string text = zipmore::system_message(code);
        EXPECT_FALSE(text.empty()) << code;
        // None of these characters may appear, so a message can be placed unchanged inside a
        // quoted or line-based report.
        EXPECT_EQ(text.find_first_of(".\r\n\"<>"), std::string::npos) << code << ": " << text;
    }
    // A code that the table lacks gives an empty string, not a generic text.
    EXPECT_EQ(zipmore::system_message(0xDEAD), "");
    // The table's text for 23 holds a bracketed aside; the brackets that stay are round ones.
    EXPECT_EQ(zipmore::system_message(23), "The data are damaged (checksum mismatch)");
}

// Each errno here must map to its named code; EXDEV has no code of its own and falls back to
// error_device_failure.
TEST(ZipFiles, ErrnoValuesMapThroughOneTable) {
    const struct {
        int number;
        std::uint32_t code;
    } cases[] = {
        {ENOENT, zipmore::error_file_not_found}, {EPERM, zipmore::error_access_denied},
        {ENOSPC, zipmore::error_disk_full},      {EFBIG, zipmore::error_file_too_large},
        {EISDIR, zipmore::error_is_folder},      {ELOOP, zipmore::error_symbolic_link},
        {EXDEV, zipmore::error_device_failure},  // no code of its own
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zipmore::code_from_errno(c.number), c.code) << c.number;
    }
}

TEST(ZipFiles, FileKeepsTheLastError) {
    TempHome home;
    const std::string path = home.path() + "data.bin";
    WriteWholeFile(path, "0123456789");
    zipmore::file f(path, zipmore::mode_read_existing);
    ASSERT_EQ(f.error, 0u);
    EXPECT_EQ(f.size(), 10);
    // Seeking 4 before the end of a 10-byte file gives the new position 6.
    EXPECT_EQ(f.seek(-4, zipmore::seek_end), 6);
    char buffer[8] = {};
    // Only 4 bytes remain after position 6, so asking for 8 returns 4, and this short read is not
    // an error.
    EXPECT_EQ(f.read(buffer, 8), 4) << "a short read is the end of the file";
    // From position 10, a step of -20 would land before the start, so the seek returns -1 and
    // stores a code in error.
    EXPECT_EQ(f.seek(-20, zipmore::seek_current), -1);
    EXPECT_EQ(f.error, 87u);
    // Writing to a file opened with mode_read_existing fails and overwrites the stored code.
    EXPECT_EQ(f.write("x", 1), -1);
    EXPECT_EQ(f.error, 6u) << "a later failure replaces the earlier code";

    zipmore::file missing(home.path() + "none", zipmore::mode_read_existing);
    // A failed open leaves handle at invalid_handle and error set, with no exception.
    EXPECT_EQ(missing.handle, zipmore::invalid_handle);
    EXPECT_EQ(missing.error, zipmore::error_file_not_found);
}

TEST(ZipFiles, CreateModeReplacesAndSetTimeWorksOnFilesAndFolders) {
    TempHome home;
    const std::string path = home.path() + "out.txt";
    WriteWholeFile(path, "a long old text");
    {
        // mode_write_create truncates, so three bytes written over the 15-byte old text leave only
        // "new"; the braces close the file before it is read back.
        zipmore::file f(path, zipmore::mode_write_create);
        ASSERT_EQ(f.error, 0u);
        EXPECT_EQ(f.write("new", 3), 3);
    }
    EXPECT_EQ(ReadWholeFile(path), "new");
    // 2001-02-03 04:05:06 in DOS encoding.
    const std::uint16_t date = ((2001 - 1980) << 9) | (2 << 5) | 3;
    const std::uint16_t time = (4 << 11) | (5 << 5) | 3;
    // tm counts years from 1900 (101 is 2001) and months from 0 (1 is February); tm_isdst -1 lets
    // mktime decide on daylight saving, so expected is the local time that the DOS stamp denotes.
    std::tm local{};
    local.tm_year = 101;
    local.tm_mon = 1;
    local.tm_mday = 3;
    local.tm_hour = 4;
    local.tm_min = 5;
    local.tm_sec = 6;
    local.tm_isdst = -1;
    const std::time_t expected = std::mktime(&local);
    // The same set_time call must work on the file and on the folder that holds it, both opened
    // with mode_write_existing.
    for (const std::string& target : {path, home.path()}) {
        zipmore::file f(target, zipmore::mode_write_existing);
        ASSERT_EQ(f.error, 0u) << target;
        f.set_time(date, time);
        EXPECT_EQ(f.error, 0u);
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mtime, expected) << target;
    }
}

}  // namespace
