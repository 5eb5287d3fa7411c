// Atomic replacement of files: unnamed temporary file, flush, link under a temporary name, rename.
#include "platform/system/atomic_file.h"

#include "app/foundation/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Chains longer than this end in ELOOP, as a loop of links would.
constexpr int kMaxLinks = 40;
constexpr size_t kSuffixLength = 6;
constexpr std::string_view kTemporaryMark = "tmp-";
constexpr auto kStaleAge = std::chrono::minutes(1);
// Each random byte picks one of these sixty-two by its remainder.
constexpr char kSuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string FolderOf(const std::string& path) {
    const std::string folder = FolderOfPath(path);
    return folder.empty() ? std::string("./") : folder;
}

bool WriteAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than offered, so the rest is written again; an interrupted call
    // is retried, and a write of nothing becomes EIO so the caller's strerror names a reason.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Always false, so a caller can return Fail(...) directly.
bool Fail(std::string* error, const std::string& reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

// The file a path finally names, following symbolic links (a relative link from its own folder).
bool FollowLinks(std::string& path, std::string* error) {
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        std::error_code code;
        const auto status = std::filesystem::symlink_status(path, code);
        if (status.type() != std::filesystem::file_type::symlink) {
            return true;
        }
        const std::string target = std::filesystem::read_symlink(path, code).string();
        if (code) {
            return Fail(error, code.message());
        }
        // A relative target is joined to the link's own folder, and the next round checks whether
        // that is a link again.
        path = target.starts_with('/') ? target : FolderOf(path) + target;
    }
    return Fail(error, std::strerror(ELOOP));
}

std::string RandomSuffix() {
    unsigned char random[kSuffixLength] = {};
    // When getrandom fails or returns short, the clock and process id fill in: the name need only
    // be unlikely to clash, since a taken one gives EEXIST and another try.
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        for (size_t i = 0; i < kSuffixLength; ++i) {
            random[i] = static_cast<unsigned char>((ticks >> (8 * i)) ^ ::getpid());
        }
    }
    std::string suffix;
    for (const unsigned char r : random) {
        suffix += kSuffixLetters[r % (sizeof kSuffixLetters - 1)];
    }
    return suffix;
}

// "<target>.tmp-XXXXXX" is ours. Earlier versions left "<target>.XXXXXX"; such a name counts only
// when its six letters mix capitals, small letters and digits, as random ones almost always do and
// a name a user gives ("backup") does not.
bool IsTemporaryOf(const std::string& name, const std::string& targetName) {
    // The name must be the target's, a dot and at least six more characters.
    if (!name.starts_with(targetName + ".") ||
        name.size() < targetName.size() + 1 + kSuffixLength) {
        return false;
    }
    const std::string_view rest = std::string_view(name).substr(targetName.size() + 1);
    const std::string_view suffix = rest.substr(rest.size() - kSuffixLength);
    if (suffix.find_first_not_of(kSuffixLetters) != std::string_view::npos) {
        return false;
    }
    if (rest.size() == kTemporaryMark.size() + kSuffixLength && rest.starts_with(kTemporaryMark)) {
        return true;
    }
    const auto has = [&](auto test) { return std::any_of(suffix.begin(), suffix.end(), test); };
    return rest.size() == kSuffixLength && has(::isupper) && has(::islower) && has(::isdigit);
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string targetName = path.substr(folder.size());
    std::error_code code;
    const auto now = std::filesystem::file_time_type::clock::now();
    // With the error_code overload an unreadable folder yields no entries, and a removal that
    // fails is ignored, so cleaning never stops the write.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        const std::string name = entry.path().filename().string();
        // Only regular files older than a minute go; a fresh one may belong to a writer still at
        // work.
        if (IsTemporaryOf(name, targetName) && entry.is_regular_file(code) &&
            now - entry.last_write_time(code) > kStaleAge) {
            std::filesystem::remove(entry.path(), code);
        }
    }
}

ContentWriter WholeContent(std::string_view bytes) {
    // The view is captured, not the bytes; it is used only within the call that received them.
    return [bytes](const ByteSink& put) { return put(bytes); };
}

// A new file in `folder` holding the content, flushed, under the name `temporary` (chosen here).
// Made unnamed first where the file system allows it, so a kill never leaves it behind.
bool WriteTemporary(const std::string& folder, const std::string& path,
                    const ContentWriter& content, std::string& temporary, std::string* error) {
    // O_TMPFILE makes a file with no name in the folder; where the file system lacks it this fails
    // and the loop below creates a named file instead.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    // An unnamed file only needs a name for linkat later; a named one is retried up to 100 times
    // while the name already exists.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + ".tmp-" + RandomSuffix();
        if (unnamed) {
            break;
        }
        fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return Fail(error, std::strerror(errno));
    }
    // errno is cleared so that a content writer failing without a system error is reported as EIO.
    errno = 0;
    bool done =
        content([fd](std::string_view piece) { return WriteAll(fd, piece); }) && ::fsync(fd) == 0;
    int code = errno != 0 ? errno : EIO;
    if (done && unnamed) {
        // Linking the /proc/self/fd entry with AT_SYMLINK_FOLLOW gives the unnamed, already
        // flushed file its first name; a name taken meanwhile gets a new suffix.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            done = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(),
                            AT_SYMLINK_FOLLOW) == 0;
            code = errno;
            if (done || code != EEXIST) {
                break;
            }
            temporary = path + ".tmp-" + RandomSuffix();
        }
    }
    // close can report a write error of its own, but never replaces an earlier failure's code.
    if (::close(fd) != 0 && done) {
        done = false;
        code = errno;
    }
    if (!done) {
        // An unnamed file disappears with its descriptor; only a named one has to be removed.
        if (!unnamed) {
            ::unlink(temporary.c_str());
        }
        return Fail(error, std::strerror(code));
    }
    return true;
}

// Writes the content to a new temporary file in the folder of `path` (made when missing), after
// removing temporaries that earlier runs left there.
bool WriteBeside(const std::string& path, const ContentWriter& content, std::string& temporary,
                 std::string* error) {
    const std::string folder = FolderOf(path);
    if (!CreateFolders(folder)) {
        // errno may still be 0 here; ENOENT then gives a reason.
        return Fail(error, std::strerror(errno ? errno : ENOENT));
    }
    RemoveStaleTemporaries(path);
    return WriteTemporary(folder, path, content, temporary, error);
}

}  // namespace

bool CreateFolders(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    // Success is judged by whether a folder exists afterwards, so one already there counts.
    return std::filesystem::is_directory(path, ignored);
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    return ReplaceFileAtomically(path, WholeContent(bytes), error);
}

bool ReplaceFileAtomically(const std::string& requested, const ContentWriter& content,
                           std::string* error) {
    std::string path = requested;
    // Links are resolved first, so the rename replaces the file they name and the links stay.
    if (!FollowLinks(path, error)) {
        return false;
    }
    struct stat existing {};
    // A stat that fails means no file yet, which is allowed: the rename then creates it.
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return Fail(error, path + " exists and is not a regular file");
    }
    std::string temporary;
    if (!WriteBeside(path, content, temporary, error)) {
        return false;
    }
    // The temporary lies in the same folder, so the rename stays on one file system and replaces
    // the target in one step.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return Fail(error, std::strerror(code));
    }
    return true;
}

bool CreateFileAtomically(const std::string& path, const ContentWriter& content,
                          std::string* error) {
    struct stat existing {};
    // lstat, so a dangling symbolic link also counts as existing.
    if (::lstat(path.c_str(), &existing) == 0) {
        return Fail(error, path + " exists");
    }
    std::string temporary;
    if (!WriteBeside(path, content, temporary, error)) {
        return false;
    }
    // Unlike a rename, a link never takes the place of a file that appeared meanwhile.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    // errno is kept before unlink can change it.
    const int code = errno;
    ::unlink(temporary.c_str());
    if (!linked) {
        return Fail(error, code == EEXIST ? path + " exists" : std::strerror(code));
    }
    return true;
}

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteOutputFile(path, WholeContent(bytes), error);
}

bool WriteOutputFile(const std::string& path, const ContentWriter& content, std::string* error) {
    if (path != "-") {
        return ReplaceFileAtomically(path, content, error);
    }
    errno = 0;
    // Standard output is written in place, without a temporary or fsync.
    if (!content([](std::string_view piece) { return WriteAll(STDOUT_FILENO, piece); })) {
        return Fail(error, std::strerror(errno));
    }
    return true;
}

}  // namespace platform
