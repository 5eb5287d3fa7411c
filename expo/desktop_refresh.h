// One road to the desktop: what a refresh composes as the monitor option asks, the files it
// writes, and how it hands them to the desktop. The window, the start without a display and
// tintwallctl compose --install all go this way.
#pragma once

#include "expo/monitor_expositions.h"

#include <functional>
#include <string>
#include <vector>

// The desktop a refresh hands its files to; the running session's, or a stand-in.
class DesktopSetter {
  public:
    virtual ~DesktopSetter() = default;
    // How the desktop shows pictures on several monitors.
    virtual platform::MonitorPictures monitorPictures() const = 0;
    virtual platform::WallpaperResult setMonitors(
        const std::vector<platform::MonitorPicture>& pictures) = 0;
    virtual platform::WallpaperResult setSpanned(const std::string& path) = 0;
    virtual platform::WallpaperResult setLockScreen(const std::string& path) = 0;
};

// The running session's desktop, through the wallpaper backends.
DesktopSetter& SessionDesktop();

// Runs the desktop step and returns its result; the window keeps its events flowing meanwhile.
using DesktopStep =
    std::function<platform::WallpaperResult(const std::function<platform::WallpaperResult()>&)>;

struct RefreshRequest {
    std::int32_t monitorMode = kPrimaryMonitorOnly;
    bool alsoLockScreen = false;
    ExpoSettings settings;
    // The connected monitors, the primary first (or the one screen that stands in for them).
    std::vector<platform::Monitor> monitors;
    // The picture on the primary monitor, and on every monitor unless each gets its own.
    ExpoPicture shown;
    // Another picture for each further monitor when each gets its own.
    std::function<ExpoPicture()> draw;
    ExpoProgressCallback progress = nullptr;
    void* context = nullptr;
    ExpoObserver observer;
    DesktopSetter* desktop = nullptr;  // null: the session's
    DesktopStep desktopStep;           // null: the step runs at once
};

struct RefreshOutcome {
    MonitorExpositionFiles files;  // the primary's (or the spanned) file first
    platform::WallpaperResult wallpaper;
    platform::WallpaperResult lockScreen;  // applied false and no reason when not asked
};

// Composes and writes the expositions, sets them as the wallpaper and, when asked, the first file
// as the lock screen's picture. Raises FileCreateError or CanvasError (nothing set then), and a
// picture's PictureError when it is decoded while drawn.
RefreshOutcome RefreshDesktop(const RefreshRequest& request);

// One screen as the one monitor of a request (a screen without a display, or one given).
platform::Monitor ScreenAsMonitor(const platform::ScreenGeometry& screen);

// The rules RefreshDesktop follows, one by one.

// The monitors a refresh composes for: every connected monitor, or the primary alone (also for a
// mode the Options page does not offer). A desktop that shows one picture over every monitor
// keeps them all even then, so that the primary's exposition can be placed on the primary, unless
// the canvas spanning them would be over the limit.
platform::MonitorLayout RefreshLayout(std::int32_t monitorMode,
                                      std::vector<platform::Monitor> connected,
                                      platform::MonitorPictures desktop);

// Monitor `index`'s picture: the shown one on the primary, and on every monitor unless each gets
// its own; then each further monitor a picture `draw` takes.
ExpoPictureSource RefreshPictures(std::int32_t monitorMode, ExpoPicture shown,
                                  std::function<ExpoPicture()> draw);

// With one monitor the one exposition, set for the whole desktop as ever; with the primary alone
// the same, but on a desktop that shows one picture over every monitor the canvas spanning them,
// the primary's exposition on the primary and centred on the others; for every monitor a file per
// monitor where the desktop keeps a picture per monitor, else one canvas spanning the desktop.
// Raises FileCreateError when a file cannot be written.
MonitorExpositionFiles WriteRefreshExpositions(const platform::MonitorLayout& layout,
                                               std::int32_t monitorMode,
                                               const MonitorComposition& composition,
                                               platform::MonitorPictures desktop);
