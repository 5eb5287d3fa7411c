// The shell helpers over Qt's desktop services and the compiled-in icons.
#include "shell_helpers.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr int kProgramIconCount = 10;

}  // namespace

void OpenDocument(const std::string& target) {
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(target)));
}

std::vector<QIcon> LoadProgramIcons() {
    std::vector<QIcon> icons;
    for (int index = 0; index < kProgramIconCount; ++index) {
        const QIcon icon(QStringLiteral(":/icons/program-%1.png").arg(index));
        if (!icon.isNull()) {
            icons.push_back(icon);
        }
    }
    return icons;
}
