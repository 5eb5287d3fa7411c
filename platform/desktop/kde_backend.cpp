// KDE Plasma 5 and 6: the shell runs a script that points every desktop's image wallpaper at
// the file.
#include "platform/desktop/backends.h"
#include "platform/desktop/path_spelling.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>

#include <QtCore/QUrl>
#include <QtDBus/QDBusMessage>

#include <cstdio>
#include <vector>

namespace platform::desktop {
namespace {

constexpr const char* kShellService = "org.kde.plasmashell";
constexpr const char* kShellPath = "/PlasmaShell";
constexpr const char* kShellInterface = "org.kde.PlasmaShell";
// Bounds the blocking evaluateScript call below. A shell that does not answer in time comes back
// as an error reply.
constexpr int kCallTimeoutMs = 10000;
// The bus's error for a name that nobody owns. It tells a stopped Plasma shell apart from one that
// rejected the script.
constexpr const char* kServiceUnknown = "org.freedesktop.DBus.Error.ServiceUnknown";

// A JavaScript string literal holding `text`, every character that could end or bend the
// literal escaped, so that a file name can never become part of the script.
std::string ScriptString(const std::string& text) {
    std::string literal = "\"";
    for (const char c : text) {
        // Compared unsigned so that the bytes of multi-byte UTF-8 characters (0x80 and up) are
        // never taken for control characters and pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            literal += escaped;
        } else {
            literal += c;
        }
    }
    // U+2028 and U+2029 end a line inside older JavaScript string literals.
    for (const std::string separator : {"\xe2\x80\xa8", "\xe2\x80\xa9"}) {
        // The separators are three UTF-8 bytes each and pass the loop above untouched. Each is
        // replaced by its escape, and the search resumes at the same spot, where the escape holds
        // no separator.
        for (std::size_t at = literal.find(separator); at != std::string::npos;
             at = literal.find(separator, at)) {
            literal.replace(at, separator.size(),
                            separator == "\xe2\x80\xa8" ? "\\u2028" : "\\u2029");
        }
    }
    return literal + "\"";
}

std::string FileUrl(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

}  // namespace

std::string KdeWallpaperScript(const std::string& path) {
    // One picture at origin 0, 0, so pictureOf gives that picture to every desktop.
    return KdeWallpaperScript(std::vector<MonitorPicture>{MonitorPicture{"", 0, 0, path}});
}

std::string KdeWallpaperScript(const std::vector<MonitorPicture>& pictures) {
    // The image wallpaper ignores an unchanged address, so a desktop already showing it gets
    // the other spelling of the same file.
    std::string list = "var pictures = [\n";
    for (const MonitorPicture& picture : pictures) {
        const std::string url = FileUrl(picture.path);
        list += "    {x: " + std::to_string(picture.left) + ", y: " + std::to_string(picture.top) +
                ", url: " + ScriptString(url) +
                ", other: " + ScriptString(SpellingOtherThan(url, url)) + "},\n";
    }
    // With several pictures and a shell that offers screenGeometry, a desktop gets the picture
    // whose x/y equals its screen's origin. Otherwise it gets the picture at its screen index, and
    // pictures[0] when the index is out of range. Each desktop is switched to the image plugin,
    // and Image is written with the other spelling when it already holds the URL, so the plugin
    // sees a change.
    return list +
           "];\n"
           "function pictureOf(d) {\n"
           "    if (pictures.length > 1 && typeof screenGeometry === \"function\") {\n"
           "        var g = screenGeometry(d.screen);\n"
           "        for (var j = 0; g && j < pictures.length; j++) {\n"
           "            if (pictures[j].x == g.x && pictures[j].y == g.y) return pictures[j];\n"
           "        }\n"
           "    }\n"
           "    return d.screen >= 0 && d.screen < pictures.length ? pictures[d.screen] : "
           "pictures[0];\n"
           "}\n"
           "var all = desktops();\n"
           "for (var i = 0; i < all.length; i++) {\n"
           "    var d = all[i];\n"
           "    var p = pictureOf(d);\n"
           "    d.wallpaperPlugin = \"org.kde.image\";\n"
           "    d.currentConfigGroup = Array(\"Wallpaper\", \"org.kde.image\", \"General\");\n"
           "    d.writeConfig(\"Image\", d.readConfig(\"Image\") == p.url ? p.other : p.url);\n"
           "    if (typeof d.reloadConfig === \"function\") d.reloadConfig();\n"
           "}\n";
}

BackendOutcome SetKdeWallpaper(const std::string& path, QDBusConnection bus) {
    return SetKdeWallpapers({MonitorPicture{"", 0, 0, path}}, bus);
}

BackendOutcome SetKdeWallpapers(const std::vector<MonitorPicture>& pictures, QDBusConnection bus) {
    // An empty list is refused before any bus traffic, since the script needs at least
    // pictures[0].
    if (pictures.empty()) {
        return Failed(FilledText(
            QCoreApplication::translate("Wallpaper", "no picture was given for any monitor")));
    }
    if (!bus.isConnected()) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "there is no session bus to reach the Plasma shell")));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kShellService, kShellPath, kShellInterface,
                                                       "evaluateScript");
    call << QString::fromStdString(KdeWallpaperScript(pictures));
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // ServiceUnknown means org.kde.plasmashell has no owner on this bus. Any other error reply, a
    // timeout among them, is reported with its own message below.
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == kServiceUnknown) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "the Plasma shell is not running on the session bus")));
    }
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return Failed(FilledText(
            QCoreApplication::translate("Wallpaper", "the Plasma shell refused the wallpaper: %1"),
            reply.errorMessage().toStdString()));
    }
    // Any non-error reply counts as applied; its contents are not looked at.
    return Applied();
}

}  // namespace platform::desktop
