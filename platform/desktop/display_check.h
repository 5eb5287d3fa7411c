// Whether this process can reach a window system, and Qt's offscreen platform where it cannot.
#pragma once

namespace platform {

// True when an X server accepts a connection on $DISPLAY.
bool CanOpenX11Display();
// True when a Wayland compositor listens on $WAYLAND_DISPLAY.
bool CanOpenWaylandDisplay();

// Call before the QGuiApplication exists. A platform chosen in $QT_QPA_PLATFORM is kept; otherwise,
// when no display can be opened (no, an empty or a stale DISPLAY; no Wayland compositor), Qt's
// offscreen platform is chosen instead of letting Qt abort; with an X display "xcb;offscreen",
// and with only a Wayland compositor "wayland;xcb;offscreen", so that Qt falls back instead of
// aborting. Returns true when it chose the offscreen platform; once the QGuiApplication exists,
// QGuiApplication::platformName() == "offscreen" tells for certain.
bool ChooseOffscreenWithoutDisplay();

// Call before the QGuiApplication exists: Qt's notice that XDG_RUNTIME_DIR is not set (as under
// cron) is dropped, since the program never needs that folder without a display, and so is its
// warning that a Wayland platform lacks the tray's systemTrayWindowChanged signal (the program
// reports a missing notification area itself); every other message goes on to Qt's usual output.
void QuietMissingRuntimeFolderNotice();

// Call before the QGuiApplication exists, with a display: Qt's warning that a Wayland platform
// lacks the tray's systemTrayWindowChanged signal is dropped, as above; every other message,
// the notice about XDG_RUNTIME_DIR too, goes on to Qt's usual output. Call only one of the two.
void QuietTrayPlatformNotice();

// Call before the QGuiApplication exists, for work that only draws into images: no display is
// opened, whatever the environment names.
void UseOffscreenPlatform();

}  // namespace platform
