// Folders and temporary files of extraction, reached through descriptors only.
#include "target_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

std::string new_temporary_name() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    return ".zipmore-" + std::to_string(generator() % 1000000000000ULL);
}

// The errors of a file system or kernel without unnamed files; anything else is a real failure.
bool unnamed_files_unsupported(int reason) {
    return reason == EOPNOTSUPP || reason == EISDIR || reason == EINVAL;
}

// Gives an unnamed file a temporary name in `folder`, so that it can replace the leaf in one
// rename (a link cannot replace an existing file). Through /proc, since linking an open file by
// its descriptor alone needs a privilege.
std::uint32_t link_unnamed(int folder, int handle, std::string& temporary) {
    const std::string self = "/proc/self/fd/" + std::to_string(handle);
    for (int attempt = 0; attempt < temporary_attempts; ++attempt) {
        temporary = new_temporary_name();
        if (::linkat(AT_FDCWD, self.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return error_none;
        }
        if (errno != EEXIST) {
            temporary.clear();
            return last_system_code();
        }
    }
    temporary.clear();
    return error_file_exists;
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
    temporary.clear();
    const int unnamed = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        output.reset(unnamed);
        return error_none;
    }
    if (!unnamed_files_unsupported(errno)) {
        return last_system_code();
    }
    for (int attempt = 0; attempt < temporary_attempts; ++attempt) {
        temporary = new_temporary_name();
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

std::uint32_t publish_temporary(int folder, int handle, std::string& temporary,
                                const std::string& leaf) {
    if (temporary.empty()) {
        if (const std::uint32_t code = link_unnamed(folder, handle, temporary)) {
            return code;
        }
    }
    if (::renameat(folder, temporary.c_str(), folder, leaf.c_str()) != 0) {
        const std::uint32_t code = last_system_code();
        ::unlinkat(folder, temporary.c_str(), 0);
        return code;
    }
    return error_none;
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
