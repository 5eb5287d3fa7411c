// XDG base folders and the executable's own path.
#include "platform/system/xdg_folders.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// An XDG variable counts only when it holds an absolute path; otherwise the default applies.
std::string BaseFolder(const char* variable, const char* homeRelative) {
    const char* value = std::getenv(variable);
    // Checking for a leading '/' rules out both an empty value and a relative one; for example,
    // XDG_CONFIG_HOME=cfg falls back to HomeFolder() followed by ".config/".
    if (value != nullptr && value[0] == '/') {
        return WithTrailingSlash(value);
    }
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + homeRelative;
}

// The home folder the password database gives the user; empty when it has none.
std::string PasswordDatabaseHome() {
    // sysconf gives -1 when the system suggests no size; 16384 bytes are used then.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A failed lookup, no entry for the user, or a home folder that is not absolute all give the
    // empty text.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    return WithTrailingSlash(found->pw_dir);
}

}  // namespace

std::string WithTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return WithTrailingSlash(home);
    }
    return PasswordDatabaseHome();
}

std::string ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", ".config/");
}

std::string DataHome() {
    return BaseFolder("XDG_DATA_HOME", ".local/share/");
}

std::string ExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : InstalledExecutablePath(path.string());
}

std::string InstalledExecutablePath(const std::string& linkTarget) {
    constexpr std::string_view kDeleted = " (deleted)";
    std::error_code error;
    // A target ending in " (deleted)" is kept as it is when a file of exactly that name exists.
    // Otherwise the mark is dropped: "/usr/bin/x (deleted)" gives "/usr/bin/x" if a regular file
    // now stands there, and empty if not.
    if (!linkTarget.ends_with(kDeleted) || std::filesystem::exists(linkTarget, error)) {
        return linkTarget;
    }
    const std::string installed = linkTarget.substr(0, linkTarget.size() - kDeleted.size());
    return std::filesystem::is_regular_file(installed, error) ? installed : std::string();
}

}  // namespace platform
