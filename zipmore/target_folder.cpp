// Folders and temporary files of extraction, reached through descriptors only.
#include "target_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>

#include "system_codes.h"
#include "zipmore/file.h"

namespace zipmore {

namespace {

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int temporary_attempts = 64;
constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;

// ELOOP is what O_NOFOLLOW reports for a link; ENOTDIR may mean a link to a file.
std::uint32_t step_code(int parent, const std::string& name) {
    const int reason = errno;
    struct stat status {};
    if (::fstatat(parent, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
        return error_symbolic_link;
    }
    return code_from_errno(reason);
}

// Opens one folder below `parent`, creating it when missing.
std::uint32_t enter(descriptor& folder, const std::string& name) {
    int next = ::openat(folder.get(), name.c_str(), folder_flags);
    if (next < 0 && errno == ENOENT) {
        if (::mkdirat(folder.get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
            return code_from_errno(errno);
        }
        next = ::openat(folder.get(), name.c_str(), folder_flags);
    }
    if (next < 0) {
        return step_code(folder.get(), name);
    }
    folder.reset(next);
    return error_none;
}

}  // namespace

std::uint32_t open_target_folder(const std::string& base, const std::string& relative,
                                 descriptor& folder, std::string& leaf) {
    folder.reset(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        const std::uint32_t code = make_directories(base);
        if (code != 0) {
            return code;
        }
        folder.reset(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.valid()) {
            return last_system_code();
        }
    }
    std::size_t start = 0;
    for (std::size_t end = relative.find('/'); end != std::string::npos;
         start = end + 1, end = relative.find('/', start)) {
        const std::string name = relative.substr(start, end - start);
        if (name.empty() || name == ".") {
            continue;
        }
        if (const std::uint32_t code = enter(folder, name)) {
            return code;
        }
    }
    leaf = relative.substr(start);
    return error_none;
}

std::uint32_t create_temporary(int folder, descriptor& output, std::string& temporary) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    for (int attempt = 0; attempt < temporary_attempts; ++attempt) {
        temporary = ".zipmore-" + std::to_string(generator() % 1000000000000ULL);
        const int handle = ::openat(folder, temporary.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle >= 0) {
            output.reset(handle);
            return error_none;
        }
        if (errno != EEXIST) {
            return last_system_code();
        }
    }
    return error_file_exists;
}

std::uint32_t apply_attributes(int handle, std::uint32_t attributes) {
    struct stat status {};
    if (::fstat(handle, &status) != 0) {
        return last_system_code();
    }
    mode_t mode = status.st_mode & 07777;
    // A read-only folder here would refuse its own files, unlike a read-only folder on Windows.
    if ((attributes & attribute_read_only) && !S_ISDIR(status.st_mode)) {
        mode &= ~write_bits;
    } else {
        mode |= S_IWUSR;
    }
    return ::fchmod(handle, mode) == 0 ? error_none : last_system_code();
}

}  // namespace zipmore
