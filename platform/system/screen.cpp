// Primary screen geometry through Qt, converted from logical to device pixels.
#include "platform/system/screen.h"

#include "platform/system/monitor_layout.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {
namespace {

int ToDevice(int logical, double ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

ScreenGeometry StandIn() {
    ScreenGeometry geometry;
    geometry.width = 1024;
    geometry.height = 768;
    geometry.workArea = ScreenRect{0, 0, 1024, 768};
    return geometry;
}

// Qt keeps a screen's top-left corner as the window system gives it and divides only its size by
// the pixel ratio; the work area lies at a scaled distance from that corner.
Monitor MonitorOf(const QScreen& screen) {
    const double ratio = screen.devicePixelRatio();
    const QRect whole = screen.geometry();
    const QRect available = screen.availableGeometry();
    const auto fromCorner = [&](int logicalOffset, int corner) {
        return corner + ToDevice(logicalOffset, ratio);
    };
    Monitor monitor;
    monitor.name = screen.name().toStdString();
    monitor.pixelRatio = ratio;
    monitor.rect = ScreenRect{whole.x(), whole.y(), fromCorner(whole.width(), whole.x()),
                              fromCorner(whole.height(), whole.y())};
    const int left = fromCorner(available.x() - whole.x(), whole.x());
    const int top = fromCorner(available.y() - whole.y(), whole.y());
    monitor.workArea = ScreenRect{left, top, left + ToDevice(available.width(), ratio),
                                  top + ToDevice(available.height(), ratio)};
    return monitor;
}

}  // namespace

std::vector<Monitor> ConnectedMonitors() {
    const QScreen* primary = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (primary == nullptr) {
        const ScreenGeometry standIn = StandIn();
        const ScreenRect whole{0, 0, standIn.width, standIn.height};
        return {Monitor{"", whole, whole, 1.0}};
    }
    std::vector<Monitor> monitors = {MonitorOf(*primary)};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            monitors.push_back(MonitorOf(*screen));
        }
    }
    return monitors;
}

ScreenGeometry PrimaryScreenGeometry() {
    if (qGuiApp == nullptr) {
        return StandIn();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return StandIn();
    }
    ScreenGeometry geometry;
    const double ratio = screen->devicePixelRatio();
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    geometry.pixelRatio = ratio;
    geometry.width = ToDevice(whole.width(), ratio);
    geometry.height = ToDevice(whole.height(), ratio);
    // The work area is relative to the screen's own top-left corner, as on a single desktop.
    const int left = available.x() - whole.x();
    const int top = available.y() - whole.y();
    geometry.workArea = ScreenRect{ToDevice(left, ratio), ToDevice(top, ratio),
                                   ToDevice(left + available.width(), ratio),
                                   ToDevice(top + available.height(), ratio)};
    return geometry;
}

}  // namespace platform
