// XDG base folders and the executable's own path.
#include "platform/system/xdg_folders.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// An XDG variable counts only when it holds an absolute path; otherwise the default applies.
std::string BaseFolder(const char* variable, const char* homeRelative) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return WithTrailingSlash(value);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return WithTrailingSlash(home) + homeRelative;
    }
    return {};
}

}  // namespace

std::string WithTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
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
    return error ? std::string() : path.string();
}

}  // namespace platform
