// Walking the folders named, in name order, and reading their files without surprises.
#include "packmaker/source_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace packmaker {
namespace fs = std::filesystem;
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Compares the digit runs at `i` and `j` as numbers: -1, 0 or 1; both indexes move past them.
int CompareNumbers(const std::string& a, std::size_t& i, const std::string& b, std::size_t& j) {
    // Leading zeros are passed over but the last digit of a run is kept, so "007" compares as "7"
    // and "000" as "0", never as an empty run.
    const auto skipZeros = [](const std::string& s, std::size_t& k) {
        while (k + 1 < s.size() && s[k] == '0' && IsDigit(s[k + 1])) {
            ++k;
        }
    };
    skipZeros(a, i);
    skipZeros(b, j);
    const std::size_t startA = i;
    const std::size_t startB = j;
    while (i < a.size() && IsDigit(a[i])) {
        ++i;
    }
    while (j < b.size() && IsDigit(b[j])) {
        ++j;
    }
    const std::string_view runA(a.data() + startA, i - startA);
    const std::string_view runB(b.data() + startB, j - startB);
    // With leading zeros gone, a longer run is the larger number ("10" after "9"). Runs of equal
    // length order as their characters do, so no run is converted to an integer and any length
    // works without overflow.
    if (runA.size() != runB.size()) {
        return runA.size() < runB.size() ? -1 : 1;
    }
    const int order = runA.compare(runB);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string ErrorText(const std::error_code& error) {
    return error.message();
}

// State for walking one given folder. The flag and root stay fixed, and the const methods add to
// the SourceList that GatherSources owns through the pointer.
struct Walk {
    bool recursive = false;
    fs::path root;  // the folder named, without links
    SourceList* list = nullptr;

    void skip(const fs::path& path, std::string reason) const {
        list->skipped.push_back({path.string(), std::move(reason)});
    }

    void addFile(const fs::path& path, const fs::path& target) const;
    void entry(const fs::directory_entry& item) const;
    void folder(const fs::path& path) const;
    bool insideRoot(const fs::path& target) const;
};

std::int64_t ModifiedSeconds(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<std::int64_t>(status.st_mtime) : 0;
}

// `path` is where the file was found and gives the entry its name. `target` is what is checked and
// read, which is the resolved file for a link. A size that cannot be read does not skip the file;
// ReadSource checks the size again.
void Walk::addFile(const fs::path& path, const fs::path& target) const {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (error) {
        skip(path, ErrorText(error));
        return;
    }
    if (status.type() != fs::file_type::regular) {
        skip(path, "not a regular file");
        return;
    }
    const std::uintmax_t size = fs::file_size(target, error);
    if (!error && size > static_cast<std::uintmax_t>(kMaxSourceBytes)) {
        skip(path, "larger than 512 MiB");
        return;
    }
    list->files.push_back({target.string(), path.filename().string(), ModifiedSeconds(target)});
}

// Compares whole path components, so with root /a/b the target /a/bc/x is outside even though its
// string starts with the root's. Both paths are canonical, so no .. or link is left to compare.
bool Walk::insideRoot(const fs::path& target) const {
    const auto mismatch = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return mismatch.first == root.end();
}

void Walk::entry(const fs::directory_entry& item) const {
    const fs::path& path = item.path();
    std::error_code error;
    if (path.filename().string().starts_with('.')) {
        return;
    }
    // canonical resolves the whole chain of links. A link to a folder is never followed, even
    // inside the root, so a link cannot make the walk loop.
    if (item.is_symlink(error)) {
        const fs::path target = fs::canonical(path, error);
        if (error) {
            skip(path, "a link to nothing: " + ErrorText(error));
        } else if (!insideRoot(target)) {
            skip(path, "a link to outside the folder");
        } else if (fs::is_directory(target, error)) {
            skip(path, "a link to a folder, not followed");
        } else {
            addFile(path, target);
        }
        return;
    }
    if (item.is_directory(error)) {
        if (recursive) {
            folder(path);
        }
        return;
    }
    addFile(path, path);
}

void Walk::folder(const fs::path& path) const {
    std::error_code error;
    std::vector<fs::directory_entry> items;
    // All entries are gathered before any is handled. A folder that fails while listed contributes
    // nothing but its skip record, and the sort makes the order independent of the directory's
    // own.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        items.push_back(*it);
    }
    if (error) {
        skip(path, "the folder cannot be read: " + ErrorText(error));
        return;
    }
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return NameOrderLess(a.path().filename().string(), b.path().filename().string());
    });
    for (const fs::directory_entry& item : items) {
        entry(item);
    }
}

}  // namespace

// Case-insensitive order with digit runs compared as numbers: "img2" comes before "img10" because,
// after the equal "img", the runs 2 and 10 differ in length.
bool NameOrderLess(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const int order = CompareNumbers(a, i, b, j);
            if (order != 0) {
                return order < 0;
            }
            continue;
        }
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[j]));
        if (ca != cb) {
            return ca < cb;
        }
        ++i;
        ++j;
    }
    // When one name runs out first, it is the shorter and comes first: "a" before "ab".
    if ((i < a.size()) != (j < b.size())) {
        return j < b.size();
    }
    // Names equal in this order keep a fixed order by their bytes.
    return a < b;
}

// Each given path is taken in order. One that is missing or cannot be checked ends the gathering
// with `error` set, keeping what earlier paths added.
SourceList GatherSources(const std::vector<std::string>& paths, bool recursive) {
    SourceList list;
    for (const std::string& given : paths) {
        std::error_code error;
        const fs::file_status status = fs::status(given, error);
        if (error || status.type() == fs::file_type::not_found) {
            list.error = given + ": " + (error ? ErrorText(error) : "no such file or folder");
            return list;
        }
        Walk walk{recursive, {}, &list};
        if (status.type() != fs::file_type::directory) {
            // A file named by the user is taken wherever its links lead.
            walk.addFile(fs::path(given), fs::canonical(given, error));
            continue;
        }
        // The root is resolved for the link checks, while the walk goes on through the path as
        // given, so names and skip records keep the user's form.
        walk.root = fs::canonical(given, error);
        walk.folder(fs::path(given));
    }
    return list;
}

bool ReadSource(const std::string& path, std::string& bytes, std::string& problem) {
    // O_NONBLOCK keeps the open from waiting on a FIFO or device, which fstat then refuses. The
    // checks use the open descriptor, so they concern the very file that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0;
    if (!ok) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        ok = false;
        problem = "not a regular file";
    } else if (status.st_size > kMaxSourceBytes) {
        ok = false;
        problem = "larger than 512 MiB";
    }
    bytes.clear();
    if (ok) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        // Reads exactly the size fstat gave, retrying after signals. A read that ends early means
        // the file shrank, and growth after fstat is not read.
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                ok = false;
                problem = got == 0 ? "the file became shorter while read" : std::strerror(errno);
            } else {
                done += static_cast<std::size_t>(got);
            }
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace packmaker
