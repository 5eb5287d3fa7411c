// A lock between processes, held on a lock file for the lifetime of the object.
#pragma once

#include <string>

namespace platform {

class FileLock {
  public:
    enum class Mode { Shared, Exclusive };

    // Waits for the lock; `isHeld` says whether it was obtained (the lock file's folder is
    // created when missing).
    FileLock(const std::string& lockPath, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace platform
