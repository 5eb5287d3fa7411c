// The wallpaper backends, one per desktop; each sets the picture for the user permanently and
// makes the desktop reload it even when the path is the one it already shows.
#pragma once

#include "platform/desktop/wallpaper.h"

#include <QtDBus/QDBusConnection>

#include <chrono>
#include <string>

typedef struct _GSettingsSchemaSource GSettingsSchemaSource;

namespace platform::desktop {

struct BackendOutcome {
    bool applied = false;
    std::string reason;  // why nothing was set; empty when applied
};

inline BackendOutcome Applied() {
    return BackendOutcome{true, ""};
}
inline BackendOutcome Failed(std::string reason) {
    return BackendOutcome{false, std::move(reason)};
}

// Which GSettings schema keeps the background, and how it names the picture.
enum class GSettingsDesktop { Gnome, Cinnamon, Mate };

// How a desktop that scales the picture itself is told to show it: a screen-sized exposition
// unscaled, a canvas of the whole desktop spanned over the monitors, any other picture zoomed to
// fill each monitor.
enum class Placement { Unscaled, Spanned, Zoomed };

// Through GIO's settings in the given schema source (the system's when null).
BackendOutcome SetGSettingsWallpaper(GSettingsDesktop desktop, const std::string& path,
                                     GSettingsSchemaSource* schemas = nullptr,
                                     Placement placement = Placement::Unscaled);

// Through the shell's script interface on every desktop (containment) it has.
BackendOutcome SetKdeWallpaper(const std::string& path, QDBusConnection bus);
// The same with a picture per monitor: each desktop shows the picture of the monitor at its
// screen's position.
BackendOutcome SetKdeWallpapers(const std::vector<MonitorPicture>& pictures, QDBusConnection bus);

// The script sent to the shell: every desktop switches to the image wallpaper showing `path`.
std::string KdeWallpaperScript(const std::string& path);
// The same, each desktop showing the picture of the monitor whose top-left corner is its screen's,
// else the picture of its screen's number, else the first.
std::string KdeWallpaperScript(const std::vector<MonitorPicture>& pictures);

// KDE Plasma's lock screen: its configuration written through the desktop's own kwriteconfig
// program (found on PATH).
BackendOutcome SetKdeLockScreen(const std::string& path);

// Through the settings daemon: every last-image property of the desktop's channel.
BackendOutcome SetXfceWallpaper(const std::string& path, QDBusConnection bus);
// The same with a picture per monitor: each property below a monitor's name gets that monitor's
// picture, those of monitors the list does not name the first picture.
BackendOutcome SetXfceWallpapers(const std::vector<MonitorPicture>& pictures, QDBusConnection bus);

// Through the desktop manager's own command line (found on PATH).
BackendOutcome SetLxqtWallpaper(const std::string& path);

// Through the compositor's IPC socket (the one SWAYSOCK names when `socketPath` is empty).
BackendOutcome SetSwayWallpaper(const std::string& path, const std::string& socketPath = "");
// The same with a picture per output: every output the first picture, then each named output its
// own.
BackendOutcome SetSwayWallpapers(const std::vector<MonitorPicture>& pictures,
                                 const std::string& socketPath = "");

// As the X root window's background pixmap, announced through the root properties that
// compositors and pseudo-transparent programs read. The display DISPLAY names when empty.
BackendOutcome SetX11Wallpaper(const std::string& path, const std::string& displayName = "");

// Runs the user's command: a program and its arguments, "%f" standing for the file. A command that
// exits with status 0 within `settle` has set the wallpaper; one still running then (a setter
// such as swaybg that holds the wallpaper) has too, and is left running, in a session of its own,
// until the next setter (of this process or a later one) has set the wallpaper: then it is ended
// with its process group.
BackendOutcome RunWallpaperCommand(const std::string& commandLine, const std::string& path,
                                   std::chrono::milliseconds settle = std::chrono::seconds(3));

}  // namespace platform::desktop
