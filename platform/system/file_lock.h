// A lock between processes, held on a lock file for the lifetime of the object.
#pragma once

#include <chrono>
#include <string>

namespace platform {

class FileLock {
  public:
    enum class Mode { Shared, Exclusive };

    // Waits for the lock at most `patience`; `isHeld` says whether it was obtained. The lock
    // file's folder is created when missing; a lock file that is a symbolic link is refused.
    FileLock(const std::string& lockPath, Mode mode,
             std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return fd_ >= 0; }
    // Why the lock is not held: the system's reason, or that the wait timed out.
    const std::string& failure() const { return failure_; }

  private:
    int fd_ = -1;
    std::string failure_;
};

}  // namespace platform
