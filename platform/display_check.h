// Whether this process can reach a window system, and Qt's offscreen platform where it cannot.
#pragma once

namespace platform {

// True when an X server accepts a connection on $DISPLAY.
bool CanOpenX11Display();
// True when a Wayland compositor listens on $WAYLAND_DISPLAY.
bool CanOpenWaylandDisplay();

// Call before the QGuiApplication exists. A platform chosen in $QT_QPA_PLATFORM is kept; otherwise,
// when no display can be opened (no, an empty or a stale DISPLAY; Wayland without XWayland and
// without Qt's Wayland plugin), Qt's offscreen platform is chosen instead of letting Qt abort.
// Returns true when the process will run without a display.
bool ChooseOffscreenWithoutDisplay();

// Call before the QGuiApplication exists, for work that only draws into images: no display is
// opened, whatever the environment names.
void UseOffscreenPlatform();

}  // namespace platform
