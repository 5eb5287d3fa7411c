// Finding and checking the private runtime folder.
#include "platform/system/private_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kPrivateMode = 0700;

std::string WithSlash(std::string path) {
    if (path.back() != '/') {
        path += '/';
    }
    return path;
}

// A variable counts only when it holds an absolute path: a relative one would put the socket
// wherever the program happens to be started.
const char* AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::string HomeFromPasswordDatabase() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return "";
    }
    return found->pw_dir;
}

std::string CacheHome() {
    if (const char* cache = AbsoluteVariable("XDG_CACHE_HOME")) {
        return WithSlash(cache);
    }
    const char* home = AbsoluteVariable("HOME");
    const std::string homeFolder = home != nullptr ? home : HomeFromPasswordDatabase();
    return homeFolder.empty() ? "" : WithSlash(homeFolder) + ".cache/";
}

std::string SystemText(int error) {
    return std::strerror(error);
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// True when the folder was made now (rather than found).
bool MakeFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), kPrivateMode) == 0) {
        return true;
    }
    if (errno != EEXIST) {
        throw std::runtime_error("Cannot create the folder " + folder + ": " + SystemText(errno) +
                                 ".");
    }
    return false;
}

// Every folder from the root down to `folder`, each ending with "/".
std::vector<std::string> FolderChain(const std::string& folder) {
    std::vector<std::string> chain;
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        chain.push_back(folder.substr(0, slash + 1));
    }
    return chain;
}

std::string OctalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

std::string RuntimeFolder() {
    if (const char* runtime = AbsoluteVariable("XDG_RUNTIME_DIR")) {
        return WithSlash(runtime) + "tintwall/";
    }
    const std::string cache = CacheHome();
    if (cache.empty()) {
        throw std::runtime_error(
            "There is no folder for Tintwall's runtime files: neither XDG_RUNTIME_DIR nor a home "
            "folder (HOME or the password database) gives an absolute path.");
    }
    return cache + "tintwall/run/";
}

std::vector<std::string> RunningProgramFolders() {
    std::vector<std::string> folders{RuntimeFolder()};
    const std::string session = "/run/user/" + std::to_string(::getuid()) + "/tintwall/";
    struct stat status {};
    if (AbsoluteVariable("XDG_RUNTIME_DIR") == nullptr && ::stat(session.c_str(), &status) == 0 &&
        S_ISDIR(status.st_mode)) {
        folders.push_back(session);
    }
    return folders;
}

void MakePrivateFolder(const std::string& folder) {
    if (folder.empty() || folder.front() != '/') {
        throw std::runtime_error("The runtime folder " + folder + " is not an absolute path.");
    }
    bool madeNow = false;
    for (const std::string& step : FolderChain(WithSlash(folder))) {
        madeNow = MakeFolder(step);
    }
    // A folder made now gets its mode whatever the umask says; one found keeps what it has.
    if (madeNow) {
        ::chmod(folder.c_str(), kPrivateMode);
    }
    // Opened without following a link, so the checks below are about the folder itself; a
    // trailing "/" would make the system follow one.
    const std::string withoutSlash = folder.substr(0, folder.find_last_not_of('/') + 1);
    const Descriptor opened(
        ::open(withoutSlash.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (opened.fd() < 0 || ::fstat(opened.fd(), &status) != 0) {
        throw std::runtime_error(
            "The runtime folder " + folder +
            " cannot be opened as a folder (a link is refused): " + SystemText(errno) + ".");
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & 07777) != kPrivateMode) {
        throw std::runtime_error(
            "The runtime folder " + folder + " is not private: it belongs to user " +
            std::to_string(status.st_uid) + " with mode " + OctalMode(status.st_mode) +
            "; it must be yours with mode 0700. Remove it and start again.");
    }
}

}  // namespace platform
