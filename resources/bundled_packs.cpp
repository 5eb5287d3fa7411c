// The list of compiled-in art packs.
#include "resources/bundled_packs.h"

#include <QDir>

std::vector<std::string> BundledPacks() {
    [[maybe_unused]] static const bool registered = [] {
        Q_INIT_RESOURCE(tintwall_bundled_packs);
        return true;
    }();
    std::vector<std::string> packs;
    const QDir folder(":/packs");
    // Each pack's SHA-256 lies beside it.
    for (const QString& name :
         folder.entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name)) {
        packs.push_back(folder.filePath(name).toStdString());
    }
    return packs;
}
