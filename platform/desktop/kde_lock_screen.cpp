// KDE Plasma's lock screen keeps its own wallpaper in kscreenlockerrc; the desktop's kwriteconfig
// program writes it, so that the file keeps its format and the locker reads it at its next start.
#include "platform/desktop/backends.h"
#include "platform/desktop/run_program.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>

#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>

namespace platform::desktop {
namespace {

// Plasma 6 ships the one, Plasma 5 the other.
constexpr const char* kConfigWriters[] = {"kwriteconfig6", "kwriteconfig5"};
constexpr auto kTimeout = std::chrono::seconds(10);

// Returns the full path of the first writer found on PATH, Plasma 6's before Plasma 5's, or an
// empty text when neither exists.
std::string ConfigWriter() {
    for (const char* name : kConfigWriters) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) {
            return found.toStdString();
        }
    }
    return "";
}

// Each group nests inside the one before it. The call ({"Greeter", "Wallpaper", "org.kde.image",
// "General"}, "Image", url) yields --file kscreenlockerrc, four --group pairs in that order, then
// --key Image and the URL.
std::vector<std::string> GreeterKey(std::vector<std::string> groups, const std::string& key,
                                    const std::string& value) {
    std::vector<std::string> arguments = {"--file", "kscreenlockerrc"};
    for (const std::string& group : groups) {
        arguments.insert(arguments.end(), {"--group", group});
    }
    arguments.insert(arguments.end(), {"--key", key, value});
    return arguments;
}

}  // namespace

BackendOutcome SetKdeLockScreen(const std::string& path) {
    const std::string writer = ConfigWriter();
    if (writer.empty()) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper",
            "the lock screen cannot be set: kwriteconfig6 or kwriteconfig5 is missing")));
    }
    const std::string url = QUrl::fromLocalFile(QString::fromStdString(path))
                                .toString(QUrl::FullyEncoded)
                                .toStdString();
    // The plugin key is written first, then the image. The loop stops at the first run that
    // returns error text, which can leave the plugin switched without a new image. Each run may
    // take up to ten seconds.
    for (const std::vector<std::string>& arguments :
         {GreeterKey({"Greeter"}, "WallpaperPlugin", "org.kde.image"),
          GreeterKey({"Greeter", "Wallpaper", "org.kde.image", "General"}, "Image", url)}) {
        if (const std::string error = RunProgram(writer, arguments, kTimeout); !error.empty()) {
            return Failed(FilledText(
                QCoreApplication::translate("Wallpaper", "the lock screen was not set: %1"),
                error));
        }
    }
    return Applied();
}

}  // namespace platform::desktop
