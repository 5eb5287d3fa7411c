// Folder lookup: the per-user data folder and the pack folder.
#include "platform/system/folders.h"

#include "platform/system/xdg_folders.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kDataSuffix = "Quillmar/Tintwall/";
constexpr const char* kPackSuffix = "Packs/";

// The pack folder; none when the user has no absolute data folder at all (a relative or the
// executable's folder would let others plant packs).
std::string PackFolder() {
    const char* chosen = std::getenv("TINTWALL_PACK_FOLDER");
    if (chosen != nullptr && chosen[0] != '\0') {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(chosen, error);
        return platform::WithTrailingSlash(error ? std::string(chosen) : absolute.string());
    }
    const std::string dataHome = platform::DataHome();
    return dataHome.empty() ? std::string() : dataHome + kDataSuffix + kPackSuffix;
}

}  // namespace

std::string SpecialFolder(int folderId) {
    switch (folderId) {
        case CSIDL_APPDATA: {
            const std::string dataHome = platform::DataHome();
            return dataHome.empty() ? std::string() : dataHome + kDataSuffix;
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
