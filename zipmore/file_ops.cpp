// Free functions on files and folders: attributes, deletion, copy and folder creation.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "system_codes.h"
#include "target_folder.h"
#include "zipmore/file.h"

namespace zipmore {

namespace {

bool extended_copy = false;

constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t copy_mode = 0644;

std::uint32_t stat_code(const std::string& path, struct stat& status) {
    return ::stat(path.c_str(), &status) == 0 ? 0 : last_system_code();
}

// The folder of `target` (trusted, links allowed) and the target's name in it.
std::uint32_t open_folder_of(const std::string& target, descriptor& folder, std::string& leaf) {
    const std::size_t slash = target.rfind('/');
    const std::string path = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    leaf = target.substr(slash == std::string::npos ? 0 : slash + 1);
    folder.reset(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.valid() ? 0 : last_system_code();
}

std::uint32_t copy_contents(file& source, int target, copy_progress progress, void* context) {
    const std::int64_t total = source.size();
    if (total < 0) {
        return source.error;
    }
    std::vector<unsigned char> block(1 << 16);
    std::int64_t copied = 0;
    for (;;) {
        const std::int64_t n = source.read(block.data(), static_cast<std::int64_t>(block.size()));
        if (n < 0) {
            return source.error;
        }
        if (n == 0) {
            return 0;
        }
        for (std::int64_t put = 0; put < n;) {
            const ssize_t w = ::write(target, block.data() + put, static_cast<size_t>(n - put));
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                return w < 0 ? last_system_code() : error_disk_full;
            }
            put += w;
        }
        copied += n;
        if (progress && extended_copy && !progress(total, copied, context)) {
            return error_cancelled;
        }
    }
}

// The copy is an ordinary file of this user: 0644 less the umask, which the new file's own mode
// (0666 less the umask) shows. The source's bits (setuid, world-writable) are not copied.
std::uint32_t finish_copy(int target) {
    struct stat status {};
    if (::fstat(target, &status) != 0 || ::fchmod(target, status.st_mode & copy_mode) != 0) {
        return last_system_code();
    }
    if (::fsync(target) != 0) {
        return last_system_code();
    }
    return 0;
}

}  // namespace

std::uint32_t set_attributes(const std::string& path, std::uint32_t attributes) {
    struct stat status {};
    if (const std::uint32_t code = stat_code(path, status)) {
        return code;
    }
    mode_t mode = status.st_mode & 07777;
    // A read-only folder here would refuse its own files, unlike a read-only folder on Windows.
    if ((attributes & attribute_read_only) && !S_ISDIR(status.st_mode)) {
        mode &= ~write_bits;
    } else {
        mode |= S_IWUSR;
    }
    return ::chmod(path.c_str(), mode) == 0 ? 0 : last_system_code();
}

std::uint32_t file_delete(const std::string& path) {
    // A link goes without touching the mode of whatever it points at.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISLNK(status.st_mode)) {
        set_attributes(path, attribute_normal);
    }
    return ::unlink(path.c_str()) == 0 ? 0 : last_system_code();
}

std::uint32_t file_copy(const std::string& source, const std::string& target,
                        copy_progress progress, void* context) {
    file input(source, mode_read_existing);
    if (input.error) {
        return input.error;
    }
    descriptor folder;
    std::string leaf;
    if (const std::uint32_t code = open_folder_of(target, folder, leaf)) {
        return code;
    }
    descriptor output;
    std::string temporary;
    if (const std::uint32_t code = create_temporary(folder.get(), output, temporary)) {
        return code;
    }
    std::uint32_t code = copy_contents(input, output.get(), progress, context);
    if (code == 0) {
        code = finish_copy(output.get());
    }
    if (code == 0) {
        return publish_temporary(folder.get(), output.get(), temporary, leaf);
    }
    if (!temporary.empty()) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
    }
    return code;
}

std::uint32_t make_directory(const std::string& path, const std::string& template_path) {
    mode_t mode = 0777;
    struct stat status {};
    if (!template_path.empty()) {
        if (const std::uint32_t code = stat_code(template_path, status)) {
            return code;
        }
        mode = status.st_mode & 07777;
    }
    return ::mkdir(path.c_str(), mode) == 0 ? 0 : last_system_code();
}

std::uint32_t make_directories(const std::string& path) {
    const std::string root = path_root(path);
    const std::string directory = path_directory(path);
    if (root.empty()) {
        return error_bad_pathname;
    }
    const std::string target = root + directory;
    if (is_directory(target)) {
        return 0;
    }
    std::string parent = directory.substr(0, directory.size() - 1);
    const std::size_t last = parent.rfind('/');
    parent = last == std::string::npos ? "" : parent.substr(0, last + 1);
    make_directories(root + parent);
    // A "." step names a folder the parent's creation has just made.
    if (is_directory(target)) {
        return 0;
    }
    return make_directory(target, "");
}

bool is_directory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void detect_platform() {
    // Every POSIX system here can report copy progress and open folders to set their times.
    extended_copy = true;
}

bool has_extended_copy() {
    return extended_copy;
}

}  // namespace zipmore
