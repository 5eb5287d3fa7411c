// Scanning the pack folder into the library.
#include "packs/pack_list.h"

#include "packs/pack_description.h"
#include "packs/pack_registry.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {

bool EndsWithZip(std::string_view name) {
    return name.size() >= 4 && SameTextIgnoringCase(name.substr(name.size() - 4), ".zip");
}

// Regular files, hidden ones included, as the "*.zip" search finds them; folders are not.
bool IsArchiveFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::vector<std::string> ArchivePaths(const std::string& folder) {
    std::vector<std::string> paths;
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return paths;
    }
    while (const dirent* item = ::readdir(directory)) {
        const std::string_view name = item->d_name;
        if (EndsWithZip(name) && IsArchiveFile(folder + std::string(name))) {
            paths.push_back(folder + std::string(name));
        }
    }
    ::closedir(directory);
    return paths;
}

}  // namespace

bool PackComesBefore(const TPack& a, const TPack& b) {
    if (a.Icon != b.Icon) {
        return a.Icon < b.Icon;
    }
    return a.Name < b.Name;
}

TPackList::~TPackList() {
    release();
}

void TPackList::release() {
    Packs.clear();
    positions_.store();
}

void TPackList::Load(const std::string& folder) {
    release();
    for (const std::string& path : ArchivePaths(folder)) {
        TPack pack(path, nullptr, &positions_);
        if (!pack.Name.empty()) {
            // The record is moved rather than copied; storing its No here stands for the
            // release of the record that was built.
            positions_.write(pack.FileName, pack.No);
            Packs.push_back(std::move(pack));
        }
    }
    positions_.store();
    std::sort(Packs.begin(), Packs.end(), PackComesBefore);
}
