// Primary screen geometry through Qt, converted from logical to device pixels.
#include "platform/system/screen.h"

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

}  // namespace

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
