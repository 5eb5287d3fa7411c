// sway and compositors that speak its IPC: one "output * bg" command over the IPC socket.
#include "platform/desktop/backends.h"
#include "platform/desktop/sway_ipc.h"
#include "platform/system/private_folder.h"
#include "platform/system/translated_text.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace platform::desktop {
namespace {

// The compositor passes the background path through shell-style word expansion, which would
// run a "$(...)" inside a file name; only paths made of these characters reach it unchanged.
bool IsInertPath(const std::string& path) {
    return !path.empty() && path.front() == '/' &&
           std::all_of(path.begin(), path.end(), [](unsigned char c) {
               return std::isalnum(c) || std::strchr("/._-+", c) != nullptr;
           });
}

// Output names go into the command unquoted; only names made of these characters are given.
bool IsInertName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || std::strchr("._-", c) != nullptr;
    });
}

// A link named `name` in the user's private runtime folder, pointing at `path`. Throws
// std::runtime_error when that folder is missing and cannot be made, or is not private.
std::string InertLinkTo(const std::string& path, const std::string& name) {
    const std::string folder = RuntimeFolder();
    MakePrivateFolder(folder);
    const std::string extension = std::filesystem::path(path).extension().string();
    const std::filesystem::path link =
        folder + name + (IsInertPath("/" + extension) ? extension : "");
    std::error_code error;
    std::filesystem::remove(link, error);
    std::filesystem::create_symlink(path, link, error);
    return error ? std::string() : link.string();
}

// The first failed command's error, or empty when every command succeeded.
std::string CommandError(const std::string& reply) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(reply));
    if (!document.isArray()) {
        return FilledText(
            QCoreApplication::translate("Wallpaper", "the compositor sent no answer"));
    }
    for (const QJsonValue& result : document.array()) {
        if (!result.toObject().value("success").toBool()) {
            return FilledText(QCoreApplication::translate(
                                  "Wallpaper", "the compositor refused the background: %1"),
                              result.toObject().value("error").toString().toStdString());
        }
    }
    return "";
}

// The IPC command that sets the picture on one output, or on every output for "*".
std::string SwayBackgroundCommand(const std::string& output, const std::string& path) {
    return "output " + output + " bg \"" + path + "\" fill";
}

// The path the compositor may be given for picture number `index`: the file's own, or a link to
// it. Throws std::runtime_error as InertLinkTo does; empty when neither can be given safely.
std::string ShownPath(const std::string& path, std::size_t index) {
    const std::string shown =
        IsInertPath(path)
            ? path
            : InertLinkTo(path,
                          index == 0 ? "wallpaper" : "wallpaper-" + std::to_string(index + 1));
    return IsInertPath(shown) ? shown : std::string();
}

// Every output the first picture, then each output the list names its own, in one request.
std::string SwayBackgroundCommands(const std::vector<MonitorPicture>& pictures) {
    std::string commands;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string shown = ShownPath(pictures[i].path, i);
        if (shown.empty()) {
            throw std::runtime_error(FilledText(
                QCoreApplication::translate(
                    "Wallpaper", "the path %1 cannot be passed safely to the compositor"),
                pictures[i].path));
        }
        if (i == 0) {
            commands = SwayBackgroundCommand("*", shown);
        }
        if (pictures.size() > 1 && IsInertName(pictures[i].name)) {
            commands += "; " + SwayBackgroundCommand(pictures[i].name, shown);
        }
    }
    return commands;
}

}  // namespace

BackendOutcome SetSwayWallpaper(const std::string& path, const std::string& socketPath) {
    return SetSwayWallpapers({MonitorPicture{"", 0, 0, path}}, socketPath);
}

BackendOutcome SetSwayWallpapers(const std::vector<MonitorPicture>& pictures,
                                 const std::string& socketPath) {
    if (pictures.empty()) {
        return Failed(FilledText(
            QCoreApplication::translate("Wallpaper", "no picture was given for any output")));
    }
    const std::string socketName = !socketPath.empty() ? socketPath : AnnouncedSwaySocket();
    if (socketName.empty()) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "the compositor announces no IPC socket (SWAYSOCK)")));
    }
    std::string commands;
    try {
        commands = SwayBackgroundCommands(pictures);
    } catch (const std::exception& error) {
        return Failed(error.what());
    }
    const SwayReply reply = SwayRequest(socketName, kSwayRunCommand, commands);
    if (!reply.error.empty()) {
        return Failed(reply.error);
    }
    if (const std::string error = CommandError(reply.payload); !error.empty()) {
        return Failed(error);
    }
    return Applied();
}

}  // namespace platform::desktop
