// The wallpaper backends, one per desktop; each sets the picture for the user permanently and
// makes the desktop reload it even when the path is the one it already shows.
#pragma once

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

// Through GIO's settings in the given schema source (the system's when null).
BackendOutcome SetGSettingsWallpaper(GSettingsDesktop desktop, const std::string& path,
                                     GSettingsSchemaSource* schemas = nullptr);

// Through the shell's script interface on every desktop (containment) it has.
BackendOutcome SetKdeWallpaper(const std::string& path, QDBusConnection bus);

// The script sent to the shell: every desktop switches to the image wallpaper showing `path`.
std::string KdeWallpaperScript(const std::string& path);

// Through the settings daemon: every last-image property of the desktop's channel.
BackendOutcome SetXfceWallpaper(const std::string& path, QDBusConnection bus);

// Through the desktop manager's own command line (found on PATH).
BackendOutcome SetLxqtWallpaper(const std::string& path);

// Through the compositor's IPC socket (the one SWAYSOCK names when `socketPath` is empty).
BackendOutcome SetSwayWallpaper(const std::string& path, const std::string& socketPath = "");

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
