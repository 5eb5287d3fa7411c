// The primary screen as the exposition needs it: its size, its work area and its pixel ratio.
#pragma once

#include <vector>

namespace platform {

// A rectangle in device pixels: left and top are the first covered column and row, right and
// bottom the first ones not covered.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenGeometry {
    int width = 0;            // device pixels
    int height = 0;           // device pixels
    ScreenRect workArea;      // the part not covered by panels, in device pixels
    double pixelRatio = 1.0;  // device pixels per 96-dpi pixel of the design
};

// Reads the primary screen; needs a running QGuiApplication. Without one, or without any screen,
// a 1024 x 768 screen at ratio 1 stands in so that callers always get something to draw on.
ScreenGeometry PrimaryScreenGeometry();

struct Monitor;
// Every monitor of the desktop, the primary first, in device pixels: a monitor keeps the position
// the window system gives it and its size and work area are scaled by its own pixel ratio. Needs
// a running QGuiApplication; without one, or without any screen, the stand-in screen alone.
std::vector<Monitor> ConnectedMonitors();

}  // namespace platform
