// The shell helpers over Qt's desktop services and the compiled-in icons.
#include "shell_helpers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace {

constexpr int kProgramIconCount = 10;
// The window's own icon reaches the window system at every size it holds, converted to raw pixels
// as the window is made: the hicolor sizes up to 128 (a 64-pixel icon at a pixel ratio of 2).
// Larger ones come from the installed icon theme, which the desktop file name points to; the 256
// and 512 pixel ones would be 1.3 MiB of pixels sent at every start.
constexpr int kApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128};

}  // namespace

QUrl DocumentAddress(const std::string& target) {
    const QUrl address = QUrl::fromUserInput(QString::fromStdString(target));
    if (!address.isLocalFile()) {
        return address;
    }
    // The program's own pages are addressed by folder, as on a web server; the desktop would
    // open a folder in a file manager, so the folder's index page stands for it.
    const QString folder = address.toLocalFile();
    const QString index = QDir(folder).filePath(QStringLiteral("index.html"));
    if (QFileInfo(folder).isDir() && QFileInfo(index).isFile()) {
        return QUrl::fromLocalFile(index);
    }
    return address;
}

namespace {

std::function<void(const QString&)>& FailureHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

}  // namespace

void OpenDocument(const std::string& target) {
    const QUrl address = DocumentAddress(target);
    if (!QDesktopServices::openUrl(address) && FailureHandler()) {
        FailureHandler()(address.isLocalFile() ? address.toLocalFile()
                                               : address.toString(QUrl::FullyEncoded));
    }
}

void SetDocumentFailureHandler(std::function<void(const QString& address)> handler) {
    FailureHandler() = std::move(handler);
}

std::string LinkFailureText(const QString& address) {
    return QCoreApplication::translate("TTWMF",
                                       "The link could not be opened: no program to open it was "
                                       "found (a web browser or a mail program). Its address, to "
                                       "copy into one:\n\n%1")
        .arg(address)
        .toStdString();
}

std::vector<QIcon> LoadProgramIcons() {
    std::vector<QIcon> icons;
    for (int index = 0; index < kProgramIconCount; ++index) {
        const QString name = QStringLiteral(":/icons/program-%1").arg(index);
        // Both drawings are added by hand: Qt looks for an "@2x" file by itself only when the
        // screen's pixel ratio is above 1 at the time of loading, and screens may change later.
        QIcon icon;
        icon.addFile(name + QStringLiteral(".png"), QSize(32, 32));
        icon.addFile(name + QStringLiteral("@2x.png"), QSize(64, 64));
        if (!icon.availableSizes().isEmpty()) {
            icons.push_back(icon);
        }
    }
    return icons;
}

QIcon LoadApplicationIcon() {
    QIcon icon;
    for (int size : kApplicationIconSizes) {
        icon.addFile(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/net.quillmar.Tintwall.png").arg(size),
            QSize(size, size));
    }
    return icon;
}
