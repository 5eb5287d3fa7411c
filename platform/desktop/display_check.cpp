// Display checks: a real connection attempt, since a variable that names a display proves nothing.
#include "platform/desktop/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

#include <QString>
#include <QtGlobal>

namespace platform {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// $WAYLAND_DISPLAY is a socket name in $XDG_RUNTIME_DIR, or an absolute path.
std::string WaylandSocketPath() {
    const std::string display = Variable("WAYLAND_DISPLAY");
    if (display.empty() || display.front() == '/') {
        return display;
    }
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    return runtime.empty() ? std::string() : runtime + "/" + display;
}

bool CanConnectToSocket(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

}  // namespace

bool CanOpenX11Display() {
    if (Variable("DISPLAY").empty()) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool usable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return usable;
}

bool CanOpenWaylandDisplay() {
    return CanConnectToSocket(WaylandSocketPath());
}

bool ChooseOffscreenWithoutDisplay() {
    const std::string chosen = Variable(kPlatformVariable);
    if (!chosen.empty()) {
        return std::string_view(chosen).starts_with("offscreen");
    }
    // Qt tries the names in turn: a display that goes away between this check and Qt's
    // connection, or a missing Wayland plugin, means the next one instead of an abort.
    if (CanOpenX11Display()) {
        ::setenv(kPlatformVariable, "xcb;offscreen", 1);
        return false;
    }
    if (CanOpenWaylandDisplay()) {
        ::setenv(kPlatformVariable, "wayland;xcb;offscreen", 1);
        return false;
    }
    ::setenv(kPlatformVariable, "offscreen", 1);
    return true;
}

namespace {

QtMessageHandler previousHandler = nullptr;
bool runtimeFolderNoticeDropped = false;

// Qt's tray icon asks every platform for a signal that only X11's has, and says so on Wayland;
// the program tells the user itself when no notification area exists.
bool IsUnneededNotice(const QString& message) {
    return (runtimeFolderNoticeDropped &&
            message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) ||
           message.contains(QStringLiteral("systemTrayWindowChanged"));
}

void DropUnneededNotices(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (IsUnneededNotice(message)) {
        return;
    }
    previousHandler(type, context, message);
}

}  // namespace

void QuietMissingRuntimeFolderNotice() {
    runtimeFolderNoticeDropped = true;
    previousHandler = qInstallMessageHandler(DropUnneededNotices);
}

void QuietTrayPlatformNotice() {
    previousHandler = qInstallMessageHandler(DropUnneededNotices);
}

void UseOffscreenPlatform() {
    ::setenv(kPlatformVariable, "offscreen", 1);
}

}  // namespace platform
