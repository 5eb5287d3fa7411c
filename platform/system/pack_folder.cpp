// Creating and seeding the pack folder.
#include "platform/system/pack_folder.h"

#include "platform/system/atomic_file.h"

#include <QFile>

#include <filesystem>

namespace platform {
namespace {

bool CopySeed(const std::string& from, const std::string& folder) {
    QFile source(QString::fromStdString(from));
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = source.readAll();
    const std::string name = std::filesystem::path(from).filename().string();
    return ReplaceFileAtomically(folder + name, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace

bool PreparePackFolder(const std::string& folder, const std::vector<std::string>& seedFiles) {
    std::error_code error;
    if (std::filesystem::exists(folder, error)) {
        return true;
    }
    bool seeded = true;
    for (const std::string& seed : seedFiles) {
        seeded = CopySeed(seed, folder) && seeded;
    }
    return CreateFolders(folder) && seeded;
}

}  // namespace platform
