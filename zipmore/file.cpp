// The open file of the library, over POSIX descriptors.
#include "zipmore/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "system_codes.h"

namespace zipmore {

namespace {

// The low nibble picks the access: 1 is write-only, 2 is read-write, and every other value reads.
// Bit 0x100 creates or truncates. For example, 273 (0x111) gives O_WRONLY|O_CREAT|O_TRUNC, and 49
// (0x31) gives O_WRONLY alone.
int open_flags(unsigned mode) {
    int flags = O_CLOEXEC;
    switch (mode & 0x0F) {
        case 1:
            flags |= O_WRONLY;
            break;
        case 2:
            flags |= O_RDWR;
            break;
        default:
            flags |= O_RDONLY;
            break;
    }
    if (mode & 0x100) {
        flags |= O_CREAT | O_TRUNC;
    }
    return flags;
}

bool names_directory(const std::string& path) {
    return !path.empty() && path.back() == '/';
}

// Only regular files are read: a folder, FIFO or device has no size and no end record. The
// descriptor goes back to blocking reads once it is known to be a file.
std::uint32_t require_regular_file(int handle) {
    struct stat status {};
    if (::fstat(handle, &status) != 0) {
        return last_system_code();
    }
    if (S_ISDIR(status.st_mode)) {
        return error_is_folder;
    }
    if (!S_ISREG(status.st_mode)) {
        return error_not_regular_file;
    }
    const int flags = ::fcntl(handle, F_GETFL);
    // Clears the O_NONBLOCK that open added for reading, so later reads block as usual.
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return last_system_code();
    }
    return error_none;
}

int seek_whence(int origin) {
    if (origin == seek_current) {
        return SEEK_CUR;
    }
    // Any unknown origin counts as the start of the file.
    return origin == seek_end ? SEEK_END : SEEK_SET;
}

}  // namespace

file::file(const std::string& path, unsigned mode) {
    open(path, mode);
}

file::~file() {
    close();
}

void file::open(const std::string& path, unsigned mode) {
    // Closing first means a reopened file does not keep its earlier descriptor open.
    close();
    error = 0;
    // A folder cannot be opened for writing here; reading it is enough to set its time.
    const bool folder = names_directory(path);
    const int flags = folder ? O_RDONLY | O_DIRECTORY | O_CLOEXEC : open_flags(mode);
    // A FIFO named as an archive would block the open for ever; it is refused below instead.
    const bool reading = !folder && (mode & 0x0F) == 0;
    do {
        // Retried when a signal interrupts it; 0666 applies only with O_CREAT, less the umask.
        handle = ::open(path.c_str(), reading ? flags | O_NONBLOCK : flags, 0666);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        handle = invalid_handle;
        error = last_system_code();
        return;
    }
    if (reading) {
        error = require_regular_file(handle);
    }
    if (error != 0) {
        // A file that fails the check is closed again, so the handle is invalid while error keeps
        // the code.
        close();
    }
}

void file::close() {
    if (handle != invalid_handle) {
        ::close(handle);
        handle = invalid_handle;
    }
}

std::int64_t file::seek(std::int64_t offset, int origin) {
    const off_t position = ::lseek(handle, offset, seek_whence(origin));
    if (position < 0) {
        error = last_system_code();
        return -1;
    }
    return position;
}

std::int64_t file::read(void* buffer, std::int64_t count) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::int64_t got = 0;
    while (got < count) {
        // Loops until count bytes arrive or the file ends, retrying interrupted reads; a failure
        // after partial data still returns -1.
        const ssize_t n = ::read(handle, bytes + got, static_cast<size_t>(count - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = last_system_code();
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

std::int64_t file::write(const void* buffer, std::int64_t count) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    std::int64_t put = 0;
    while (put < count) {
        const ssize_t n = ::write(handle, bytes + put, static_cast<size_t>(count - put));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write that accepts no bytes is reported as error_disk_full rather than retried.
        if (n <= 0) {
            error = n < 0 ? last_system_code() : error_disk_full;
            return -1;
        }
        put += n;
    }
    return put;
}

std::int64_t file::size() {
    struct stat status {};
    if (::fstat(handle, &status) != 0) {
        error = last_system_code();
        return -1;
    }
    return status.st_size;
}

void file::set_time(std::uint16_t date, std::uint16_t time) {
    std::tm local{};
    // tm_year counts from 1900 while DOS years count from 1980, hence +80. A time word of 0x6A4F
    // gives hour 13, minute 18 and 15 two-second units, that is 13:18:30.
    local.tm_year = ((date >> 9) & 0x7F) + 80;
    local.tm_mon = ((date >> 5) & 0x0F) - 1;
    local.tm_mday = date & 0x1F;
    local.tm_hour = (time >> 11) & 0x1F;
    local.tm_min = (time >> 5) & 0x3F;
    local.tm_sec = (time & 0x1F) * 2;
    // -1 lets mktime decide whether daylight saving applies to that local time.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    struct timespec times[2] = {};
    // UTIME_OMIT leaves the access time unchanged, and times[1] sets only the modification time.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = seconds;
    if (::futimens(handle, times) != 0) {
        error = last_system_code();
    }
}

}  // namespace zipmore
