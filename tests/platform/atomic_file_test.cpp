// Replacing files: through symbolic links, never over something that is not a file, with the
// usual mode, and without leaving temporary files behind.
#include "platform/system/atomic_file.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::ReplaceFileAtomically;

// Returns the permission bits of whatever the path resolves to after following links, setuid,
// setgid and sticky included, or 0 when stat fails, so a missing file never matches an expected
// mode.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

TEST(AtomicFile, AReplacedLinkStaysALinkToTheNewContents) {
    TempHome home;
    const std::string target = home.path() + "real.reg";
    const std::string link = home.path() + "link.reg";
    WriteWholeFile(target, "old");
    // The link holds a relative target, resolved against the link's own folder, so the replacement
    // has to write through the link to real.reg rather than over the link.
    ASSERT_EQ(::symlink("real.reg", link.c_str()), 0);
    ASSERT_TRUE(ReplaceFileAtomically(link, "new"));
    // is_symlink looks at the link itself without following it, so this fails if a new regular
    // file was renamed over the link.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target), "new");
}

TEST(AtomicFile, ATargetThatIsNotARegularFileIsRefused) {
    TempHome home;
    const std::string fifo = home.path() + "out.png";
    const std::string folder = home.path() + "folder.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // Both a FIFO and a directory must be refused, and the error text must contain the phrase for
    // each.
    for (const std::string& path : {fifo, folder}) {
        std::string error;
        EXPECT_FALSE(ReplaceFileAtomically(path, "bytes", &error)) << path;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    struct stat status {};
    // lstat confirms the FIFO is still in place and still a FIFO, so the refused call left it
    // alone.
    ASSERT_EQ(::lstat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// The new file's mode is 0666 less the umask, also while another thread creates files: no
// moment passes with the umask cleared for the whole process.
TEST(AtomicFile, NewFilesGetTheUmaskWithoutTouchingItForOtherThreads) {
    TempHome home;
    // With a umask of 077, a file created with 0666 gets 0600, both in the creator thread and for
    // the replaced file; the earlier mask is restored only after the thread has joined.
    const mode_t saved = ::umask(077);
    std::atomic<bool> done = false;
    std::atomic<int> wrongModes = 0;
    std::thread creator([&] {
        const std::string path = home.path() + "other";
        while (!done) {
            // O_EXCL plus the unlink below make each successful open create a fresh file, so its
            // mode shows the umask in force at that very moment.
            const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
            if (fd >= 0) {
                if (ModeOf(path) != 0600) {
                    ++wrongModes;
                }
                ::close(fd);
                ::unlink(path.c_str());
            }
        }
    });
    const std::string target = home.path() + "file";
    // Many replacements in a row widen the window in which a briefly changed process umask would
    // be seen by the creator thread.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(ReplaceFileAtomically(target, "x"));
    }
    done = true;
    creator.join();
    ::umask(saved);
    // 0666 with the 077 umask removed gives 0600.
    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_EQ(wrongModes, 0);
}

TEST(AtomicFile, StaleTemporaryFilesOfOurOwnAreRemoved) {
    TempHome home;
    const std::string target = home.path() + "Tintwall.reg";
    const std::string stale = target + ".tmp-a1b2c3";
    const std::string staleOfEarlierVersion = target + ".a1B2c3";
    const std::string fresh = target + ".tmp-Z9y8x7";
    const std::string usersBackup = target + ".backup";
    // Shares the suffix shape of a leftover but belongs to another file name, so it must survive.
    const std::string foreign = home.path() + "Other.reg.a1B2c3";
    // Every file but the fresh one is backdated by an hour, so age alone separates removable
    // leftovers from ones that may still be in use.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& path : {stale, staleOfEarlierVersion, fresh, usersBackup, foreign}) {
        WriteWholeFile(path, "left over");
        if (path != fresh) {
            std::filesystem::last_write_time(path, old);
        }
    }
    ASSERT_TRUE(ReplaceFileAtomically(target, "new"));
    EXPECT_FALSE(FileExists(stale));
    EXPECT_FALSE(FileExists(staleOfEarlierVersion));
    EXPECT_TRUE(FileExists(fresh)) << "another process may be writing it right now";
    EXPECT_TRUE(FileExists(usersBackup));
    EXPECT_TRUE(FileExists(foreign));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home.path())) {
        ++files;
    }
    // Four entries remain: the fresh temporary file, the backup, the foreign file and the target
    // itself.
    EXPECT_EQ(files, 4u) << "the replacement itself left nothing behind";
}

}  // namespace
