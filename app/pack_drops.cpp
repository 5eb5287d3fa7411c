// The pack list as a drop target for files and folders.
#include "pack_drops.h"

#include "app/foundation/ascii_case.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>

namespace {

// The local paths a drop carries; empty when it carries anything else.
std::vector<std::string> LocalPaths(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            return {};
        }
        paths.push_back(url.toLocalFile().toStdString());
    }
    return paths;
}

}  // namespace

TPackDrops::TPackDrops(QAbstractItemView& list, Handler handler)
    : QObject(&list), handler_(std::move(handler)) {
    setObjectName(QStringLiteral("PackDrops"));
    list.setAcceptDrops(true);
    list.viewport()->setAcceptDrops(true);
    list.viewport()->installEventFilter(this);
}

bool TPackDrops::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    std::vector<std::string> paths = LocalPaths(drop->mimeData());
    if (paths.empty()) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // The drop ends before the work starts: the source is not kept waiting.
        QTimer::singleShot(0, this, [this, paths = std::move(paths)] { handler_(paths); });
    }
    return true;
}

bool AllPackArchives(const std::vector<std::string>& paths) {
    return !paths.empty() && std::all_of(paths.begin(), paths.end(), [](const std::string& path) {
        std::error_code error;
        const std::filesystem::path file(path);
        return !std::filesystem::is_directory(file, error) &&
               LowerAscii(file.extension().string()) == ".zip";
    });
}
