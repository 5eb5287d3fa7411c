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
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        packs.push_back(folder.filePath(name).toStdString());
    }
    return packs;
}
