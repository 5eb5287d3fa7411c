// Several monitors as one desktop: each monitor's rectangle and work area in device pixels, the
// canvas that spans them all, and each monitor's place on that canvas.
#pragma once

#include "platform/system/screen.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct Monitor {
    std::string name;         // the connector's name as the window system gives it ("HDMI-1")
    ScreenRect rect;          // on the desktop, device pixels; may start at negative coordinates
    ScreenRect workArea;      // on the desktop, device pixels: the part panels leave free
    double pixelRatio = 1.0;  // device pixels per 96-dpi pixel of the design
    bool operator==(const Monitor&) const = default;
};

class MonitorLayout {
  public:
    // The primary monitor first. Monitors without an area are left out.
    explicit MonitorLayout(std::vector<Monitor> monitors);

    const std::vector<Monitor>& monitors() const { return monitors_; }
    // The smallest rectangle holding every monitor, in desktop coordinates; all zero without any.
    ScreenRect canvas() const;
    // Monitor `index`'s rectangle on a canvas whose top-left corner is (0, 0).
    ScreenRect placeOnCanvas(std::size_t index) const;
    // Monitor `index` as a screen of its own: its size, and its work area cut to the monitor and
    // relative to its top-left corner, so a panel on another monitor never moves anything here.
    ScreenGeometry screenOf(std::size_t index) const;

  private:
    std::vector<Monitor> monitors_;
};

}  // namespace platform
