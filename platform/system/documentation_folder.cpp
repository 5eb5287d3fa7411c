// Finding the program's own pages beside the running executable.
#include "platform/system/documentation_folder.h"

#include "platform/system/xdg_folders.h"

#include <filesystem>

namespace platform {

namespace {

constexpr const char* kPagesBelowPrefix = "share/tintwall/site/";
constexpr const char* kHelpPage = "help.html";
// PREFIX/bin/tintwall and BUILD/app/tintwall are one level below the folder that holds share/;
// BUILD/tools/tintwallctl/tintwallctl is two levels below.
constexpr int kLevelsToClimb = 2;

}  // namespace

std::string DocumentationFolderBeside(const std::string& executablePath) {
    if (executablePath.empty()) {
        return {};
    }
    std::filesystem::path folder = std::filesystem::path(executablePath).parent_path();
    for (int level = 0; level <= kLevelsToClimb && !folder.empty(); ++level) {
        const std::filesystem::path pages = folder / kPagesBelowPrefix;
        std::error_code error;
        if (std::filesystem::is_regular_file(pages / kHelpPage, error)) {
            return WithTrailingSlash(pages.lexically_normal().string());
        }
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return {};
}

std::string DocumentationFolder() {
    return DocumentationFolderBeside(ExecutablePath());
}

}  // namespace platform
