// Folder lookup: the per-user data folder and the pack folder.
#include "platform/system/folders.h"

#include "platform/system/xdg_folders.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kDataSuffix = "Quillmar/Tintwall/";
constexpr const char* kPackSuffix = "Packs/";

std::string ExecutableFolder() {
    const std::string path = platform::ExecutablePath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The pack folder; the executable's own folder when the user has no data folder at all.
std::string PackFolder() {
    const char* chosen = std::getenv("TINTWALL_PACK_FOLDER");
    if (chosen != nullptr && chosen[0] != '\0') {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(chosen, error);
        return platform::WithTrailingSlash(error ? std::string(chosen) : absolute.string());
    }
    const std::string dataHome = platform::DataHome();
    if (dataHome.empty()) {
        return ExecutableFolder();
    }
    return dataHome + kDataSuffix + kPackSuffix;
}

}  // namespace

std::string SpecialFolder(int folderId) {
    switch (folderId) {
        case CSIDL_APPDATA: {
            const std::string dataHome = platform::DataHome();
            return dataHome.empty() ? PackFolder() : dataHome + kDataSuffix;
        }
        case PROGRAM_FOLDER:
            return PackFolder();
        default:
            return {};
    }
}

std::string DataFolder() {
    return SpecialFolder(CSIDL_APPDATA);
}

std::string ProgramFolder() {
    return SpecialFolder(PROGRAM_FOLDER);
}
