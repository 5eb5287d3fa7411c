// The session's variables as this process passes them on: mended where they describe a session
// the process is not in, so that neither the wallpaper setters nor the programs it starts act
// on a stale one.
#pragma once

#include <string>

namespace platform {

// Call before the QGuiApplication exists. Without a session bus address and without the bus
// socket in the runtime folder, the bus is marked as absent ("disabled:"): otherwise the D-Bus
// library launches a bus daemon of its own on the X display, which outlives the program.
void KeepSessionBusFromLaunching();

// Call once the QGuiApplication exists, with its platform name. On X11 ("xcb") with no Wayland
// compositor answering, a WAYLAND_DISPLAY (and an XDG_SESSION_TYPE of "wayland") left over from
// another session is dropped, so that the session counts as the X11 one the program is on.
void JudgeSessionByPlatform(const std::string& platformName);

}  // namespace platform
