// Making a picture file the desktop wallpaper of the running desktop session.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct WallpaperResult {
    bool applied = false;
    std::string backend;  // the backend that set it (or that was tried)
    std::string reason;   // why nothing could be set; empty when applied
    // True when this failure is new and should be shown to the user now; false when applied or
    // when the same failure was already returned since the last success, so that an automatic
    // change that keeps failing the same way tells the user only once.
    bool reportNow = false;
};

// Sets the picture file as the wallpaper for the user, permanently, through the backend chosen
// from the running session, and makes the desktop show it even when the path is unchanged.
WallpaperResult SetDesktopWallpaper(const std::string& filePath);

// One monitor's picture file. The name and position identify the monitor to desktops that keep a
// setting per monitor: some know it by its connector's name, others by its position.
struct MonitorPicture {
    std::string name;  // the connector ("HDMI-1"); empty stands for every monitor
    int left = 0;      // the monitor's top-left corner on the desktop
    int top = 0;
    std::string path;
    bool operator==(const MonitorPicture&) const = default;
};

// How the running desktop shows pictures when several monitors are connected.
enum class MonitorPictures {
    // A picture per monitor (KDE Plasma, XFCE, sway).
    PerMonitor,
    // One picture spanning every monitor, or one picture shown on each monitor (GNOME, Cinnamon,
    // MATE, and the user's own command).
    SpannedOrEach,
    // One picture over the whole desktop, whatever is asked (LXQt, plain X11): a picture made for
    // one monitor would be stretched over every monitor, or shown at the desktop's corner.
    OneOverAll,
};
MonitorPictures DesktopMonitorPictures();

// Sets a picture per monitor, the primary's first, as SetDesktopWallpaper sets one; a monitor the
// desktop knows but the list does not name shows the primary's picture.
WallpaperResult SetMonitorWallpapers(const std::vector<MonitorPicture>& monitors);

// Sets one picture that spans every monitor, placed the way the desktop spans a picture (GNOME's
// "spanned"); on plain X11 the root pixmap covers every monitor anyway.
WallpaperResult SetSpannedWallpaper(const std::string& filePath);

// Sets a picture of any size, not an exposition made for the screen: desktops that scale the
// picture themselves (GNOME, Cinnamon, MATE) zoom it to fill each monitor.
WallpaperResult SetZoomedWallpaper(const std::string& filePath);

// True when the running desktop's lock screen keeps a picture of its own (KDE Plasma's). GNOME's
// and Cinnamon's show the desktop background, blurred; the others have no picture setting.
bool DesktopHasLockScreenSetting();

// Makes the picture the lock screen's where the desktop keeps a setting of its own for it. On other
// desktops nothing is applied and the reason is empty: there is nothing to set.
WallpaperResult SetLockScreenPicture(const std::string& filePath);

// The user's own wallpaper command, used instead of the session's backend when set: a program
// and its arguments split as a shell splits words (quotes, backslash; nothing is expanded),
// "%f" standing for the file (the file is added last when no argument holds it). Empty when
// none is set.
std::string WallpaperCommand();
// Sets the command; an empty text removes it.
void SetWallpaperCommand(const std::string& command);

}  // namespace platform
