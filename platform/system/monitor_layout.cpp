// Monitor geometry: the spanning canvas and the monitors' places, as plain arithmetic.
#include "platform/system/monitor_layout.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Right and bottom are exclusive (width is right minus left); an empty or inverted rectangle has
// no area.
bool HasArea(const ScreenRect& rect) {
    return rect.right > rect.left && rect.bottom > rect.top;
}

// Disjoint rectangles give an inverted result, which HasArea rejects.
ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return ScreenRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
}

ScreenRect Moved(const ScreenRect& rect, int dx, int dy) {
    return ScreenRect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

// Monitors without area are dropped and the rest keep their order, so a primary passed first stays
// at index 0.
MonitorLayout::MonitorLayout(std::vector<Monitor> monitors) {
    for (Monitor& monitor : monitors) {
        if (HasArea(monitor.rect)) {
            monitors_.push_back(std::move(monitor));
        }
    }
}

ScreenRect MonitorLayout::canvas() const {
    if (monitors_.empty()) {
        return ScreenRect{};
    }
    // Grows from the first rectangle: monitors (0,0,1920,1080) and (-1280,0,0,1024) give the
    // canvas (-1280,0,1920,1080).
    ScreenRect bounds = monitors_.front().rect;
    for (const Monitor& monitor : monitors_) {
        bounds.left = std::min(bounds.left, monitor.rect.left);
        bounds.top = std::min(bounds.top, monitor.rect.top);
        bounds.right = std::max(bounds.right, monitor.rect.right);
        bounds.bottom = std::max(bounds.bottom, monitor.rect.bottom);
    }
    return bounds;
}

ScreenRect MonitorLayout::placeOnCanvas(std::size_t index) const {
    // The canvas is computed again on each call; at() throws for an index out of range.
    const ScreenRect origin = canvas();
    // With the canvas above, the first monitor lands at (1280,0,3200,1080).
    return Moved(monitors_.at(index).rect, -origin.left, -origin.top);
}

ScreenGeometry MonitorLayout::screenOf(std::size_t index) const {
    const Monitor& monitor = monitors_.at(index);
    ScreenGeometry screen;
    screen.width = monitor.rect.right - monitor.rect.left;
    screen.height = monitor.rect.bottom - monitor.rect.top;
    screen.pixelRatio = monitor.pixelRatio;
    // A work area that misses the monitor altogether says nothing about it: the whole monitor.
    ScreenRect free = Intersection(monitor.workArea, monitor.rect);
    // A work area that misses the monitor gives an inverted intersection here.
    if (!HasArea(free)) {
        free = monitor.rect;
    }
    // A work area of (-1280,30,0,1024) on a monitor at (-1280,0,0,1024) becomes (0,30,1280,1024).
    screen.workArea = Moved(free, -monitor.rect.left, -monitor.rect.top);
    return screen;
}

}  // namespace platform
