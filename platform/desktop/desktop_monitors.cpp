// Work areas from the desktop's own sources: Qt sees the panels of some desktops only.
#include "platform/desktop/desktop_monitors.h"

#include "platform/desktop/desktop_session.h"
#include "platform/desktop/sway_ipc.h"
#include "platform/desktop/work_areas.h"

#include "platform/system/screen.h"

#include <QGuiApplication>

namespace platform {
namespace {

std::vector<desktop::WorkAreas> SwaySources(const std::vector<Monitor>& monitors) {
    const std::string socket = desktop::AnnouncedSwaySocket();
    if (socket.empty()) {
        return {};
    }
    const desktop::SwayReply reply = desktop::SwayRequest(socket, desktop::kSwayGetWorkspaces, "");
    return {desktop::SwayWorkAreas(monitors, reply.payload)};
}

// The sources of the window system Qt draws through; its coordinates are the monitors'.
std::vector<desktop::WorkAreas> Sources(const std::vector<Monitor>& monitors) {
    if (desktop::DetectDesktop(desktop::ProcessEnvironment) == desktop::DesktopKind::Sway) {
        return SwaySources(monitors);
    }
    if (qGuiApp != nullptr && QGuiApplication::platformName() == QStringLiteral("xcb")) {
        return desktop::X11WorkAreas(monitors, desktop::ReadX11WorkAreaProperties());
    }
    return {};
}

}  // namespace

std::vector<Monitor> DesktopMonitors() {
    std::vector<Monitor> monitors = ConnectedMonitors();
    desktop::TakeWorkAreas(monitors, Sources(monitors));
    return monitors;
}

}  // namespace platform
