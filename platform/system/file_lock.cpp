// Advisory locks on a lock file (flock), released when the descriptor closes.
#include "platform/system/file_lock.h"

#include "app/foundation/text_helpers.h"

#include "platform/system/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

// The lock file is opened or created, then a non-blocking flock is retried with growing pauses
// until it succeeds, fails for another reason, or the deadline passes.
FileLock::FileLock(const std::string& lockPath, Mode mode, std::chrono::milliseconds patience) {
    const std::string folder = FolderOfPath(lockPath);
    if (!folder.empty()) {
        CreateFolders(folder);
    }
    // O_CLOEXEC keeps child processes from inheriting the descriptor and with it the lock.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        failure_ = std::strerror(errno);
        return;
    }
    // LOCK_NB returns at once, so this loop, not the kernel, decides how long to wait.
    const int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(1);
    while (::flock(fd, operation) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            failure_ = std::strerror(errno);
            ::close(fd);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            failure_ = "another process held it for too long";
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(pause);
        // Pauses of 1, 2, 4, 8, 16 and 32 ms, then 50 ms each from then on.
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    // fd_ is set only here, so isHeld is false after every failure path.
    fd_ = fd;
}

// Closing the descriptor releases the flock.
FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace platform
